#pragma once

#include <QTemporaryDir>
#include <memory>

// The session's folder for run-time files ($XDG_RUNTIME_DIR), which Qt asks for as it starts.
// A session without one (a shell over ssh, a cron job, a container) would have Qt print a
// warning and leave a folder /tmp/runtime-<user> behind; there the program gets a private
// folder of its own for the run instead, removed when the run ends. Made before the
// application object, kept until after it is gone.
class RuntimeFolder {
public:
    RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_folder;  // only while it stands in for the session's
};
