#pragma once

#include <QString>
#include <QStringList>

// Runs whole programs and reports what each one cost, as the kernel accounts it for the
// finished child: CPU time (user + system) and peak resident memory.
//
// The programs are started by a small helper process forked before the benchmark grows. Linux
// counts the memory of the process image that an exec replaces in the new program's peak
// (ru_maxrss), so a program started straight from the benchmark would report the benchmark's
// own memory as its peak.
namespace childprocess {

struct Usage {
    bool started = false;  // the helper ran it and it ended by itself (not by a signal)
    int exitCode = -1;
    double cpuSeconds = 0;  // user + system
    double wallSeconds = 0;
    double peakMiB = 0;
};

// Forks the helper. Call first in main, before Qt starts and before anything large is made.
void startHelper();

// Runs `program` with `arguments` in `environment` ("NAME=value" each), its input and output
// on /dev/null, and waits until it ends. Not started when the helper is missing or the program
// cannot be run.
Usage run(const QString& program, const QStringList& arguments, const QStringList& environment);

}  // namespace childprocess
