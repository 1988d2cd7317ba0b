/*
 * Runs programs through a helper process forked by startHelper: run() writes the command line and
 * the environment down the request pipe, the helper forks, execs the program with its standard
 * streams on /dev/null, waits for it with wait4 and writes a fixed-size Report back, which run()
 * turns into a Usage. The two pipe ends are the only shared state; run() before a successful
 * startHelper returns a Usage marked not started. Each request is answered by exactly one report,
 * in order, so calls must not overlap.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace childprocess {

namespace {

// The helper's ends of the two pipes, seen from the benchmark: requests go out, reports come
// back. -1 while there is no helper.
int requestFd = -1;
int reportFd = -1;

// What the helper sends back for each program.
struct Report {
    std::int32_t started;
    std::int32_t exitCode;
    std::int64_t userMicroseconds;
    std::int64_t systemMicroseconds;
    std::int64_t peakKiB;
    std::int64_t wallNanoseconds;
};

// Loops over partial writes and retries on EINTR; any other error, or a write of zero bytes, gives
// false.
bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// A read of zero bytes means the other end closed, as when the helper has exited, and gives false.
bool readAll(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// A request is two lists of strings, the command line and the environment, each sent as its
// count and then every string as its length and bytes.
bool writeList(int fd, const std::vector<std::string>& list) {
    const auto count = std::uint32_t(list.size());
    if (!writeAll(fd, &count, sizeof count)) return false;
    for (const std::string& s : list) {
        const auto size = std::uint32_t(s.size());
        if (!writeAll(fd, &size, sizeof size) || !writeAll(fd, s.data(), s.size())) return false;
    }
    return true;
}

// The strings are sized from the pipe's counts before their bytes are read into them.
bool readList(int fd, std::vector<std::string>& list) {
    std::uint32_t count = 0;
    if (!readAll(fd, &count, sizeof count)) return false;
    list.assign(count, std::string());
    for (std::string& s : list) {
        std::uint32_t size = 0;
        if (!readAll(fd, &size, sizeof size)) return false;
        s.resize(size);
        if (!readAll(fd, s.data(), size)) return false;
    }
    return true;
}

// Builds the null-ended arrays execve takes; they point into `strings`, which must outlive them
// unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Monotonic, so clock changes do not touch wall times; 2 s and 5 ns give 2000000005.
std::int64_t nowNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The helper: runs each requested program and reports its cost, until the benchmark closes the
// request pipe.
[[noreturn]] void serve(int requests, int reports) {
    for (;;) {
        std::vector<std::string> command;
        std::vector<std::string> environment;
        // A closed request pipe (the benchmark ended) or an empty command ends the helper.
        if (!readList(requests, command) || !readList(requests, environment) || command.empty())
            _exit(0);
        std::vector<char*> argv = pointers(command);
        std::vector<char*> envp = pointers(environment);

        Report report{};
        const std::int64_t begin = nowNanoseconds();
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            // A failed execve exits with 127, which the parent reads as not started, so a program
            // that exits 127 by itself is reported the same way.
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // A child ended by a signal, or a failed fork or wait, leaves the report zeroed: not
        // started.
        if (pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            report.started = WEXITSTATUS(status) != 127;
            report.exitCode = WEXITSTATUS(status);
            report.userMicroseconds =
                std::int64_t(usage.ru_utime.tv_sec) * 1000000 + usage.ru_utime.tv_usec;
            report.systemMicroseconds =
                std::int64_t(usage.ru_stime.tv_sec) * 1000000 + usage.ru_stime.tv_usec;
            // On Linux ru_maxrss is in KiB.
            report.peakKiB = usage.ru_maxrss;
        }
        // Wall time covers the fork, the run and the wait, and is taken even when the run failed.
        report.wallNanoseconds = nowNanoseconds() - begin;
        if (!writeAll(reports, &report, sizeof report)) _exit(0);
    }
}

std::vector<std::string> utf8(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

}  // namespace

void startHelper() {
    int requests[2];
    int reports[2];
    // Close-on-exec keeps these pipe ends out of every program the helper starts.
    if (pipe2(requests, O_CLOEXEC) != 0) return;
    if (pipe2(reports, O_CLOEXEC) != 0) {
        ::close(requests[0]);
        ::close(requests[1]);
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(requests[1]);
        ::close(reports[0]);
        serve(requests[0], reports[1]);
    }
    ::close(requests[0]);
    ::close(reports[1]);
    // A failed fork leaves both ends at -1, so every later run() reports not started.
    if (pid < 0) {
        ::close(requests[1]);
        ::close(reports[0]);
        return;
    }
    requestFd = requests[1];
    reportFd = reports[0];
}

Usage run(const QString& program, const QStringList& arguments, const QStringList& environment) {
    Usage usage;
    Report report{};
    // Any failure on either pipe returns the default Usage: not started, exit code -1.
    if (requestFd < 0 || !writeList(requestFd, utf8(QStringList{program} + arguments)) ||
        !writeList(requestFd, utf8(environment)) || !readAll(reportFd, &report, sizeof report))
        return usage;
    usage.started = report.started != 0;
    usage.exitCode = report.exitCode;
    // 120000 µs of user and 30000 µs of system time give 0.15 s.
    usage.cpuSeconds = double(report.userMicroseconds + report.systemMicroseconds) / 1e6;
    usage.wallSeconds = double(report.wallNanoseconds) / 1e9;
    // A peak of 51200 KiB gives 50 MiB.
    usage.peakMiB = double(report.peakKiB) / 1024.0;
    return usage;
}

}  // namespace childprocess
