#pragma once
// VirtualDisplay: an Xvfb server of the test's own, for tests that open a window. Xvfb picks a
// free display itself (-displayfd), so parallel tests never collide; the server stops with the
// object. Window tests fail (never skip) without Xvfb: scripts/setup installs it.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class VirtualDisplay {
public:
    ~VirtualDisplay() { Stop(); }

    // Empty on success, else what went wrong.
    std::string Start() {
        std::string binary = Find("Xvfb");
        if (binary.empty()) return "Xvfb is not installed; scripts/setup installs the xvfb package";
        int fds[2];
        if (pipe(fds) != 0) return "cannot make a pipe";
        pid = fork();
        if (pid < 0) return "cannot fork";
        if (pid == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                dup2(devnull, STDOUT_FILENO);
                dup2(devnull, STDERR_FILENO);
            }
            std::string fd = std::to_string(fds[1]);
            execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&p, 1, 30000) > 0) {
            char buffer[16];
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty()) return "Xvfb did not report a display";
        display = ":" + number;
        return WaitForSocket("/tmp/.X11-unix/X" + number) ? "" : "the display socket did not appear";
    }

    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }

    const std::string& Name() const { return display; }

private:
    static std::string Find(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= dirs.size()) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
            start = end + 1;
        }
        return {};
    }
    static bool WaitForSocket(const std::string& socket) {
        for (int i = 0; i < 300; ++i) {
            if (std::filesystem::exists(socket)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    pid_t pid = -1;
    std::string display;
};

}  // namespace testsupport
