#pragma once

// A program started for a benchmark run, killed and reaped whatever happens to the run.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

class Child {
public:
    // Starts args[0] with the rest as its arguments, in this process's environment with
    // the "NAME=value" entries of `environment` set over it; its output goes to `logPath`.
    Child(const std::vector<std::string>& args, const std::string& logPath,
          const std::vector<std::string>& environment = {}) {
        // Made before fork(): the child only execs.
        const std::vector<std::string> env = merged(environment);
        const std::vector<char*> argv = pointers(args);
        const std::vector<char*> envp = pointers(env);
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            const int null = open("/dev/null", O_RDONLY);
            if (log >= 0) {
                dup2(log, STDOUT_FILENO);
                dup2(log, STDERR_FILENO);
                close(log);
            }
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                close(null);
            }
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0)
            killAndReap();
    }

    pid_t pid() const { return pid_; }

    bool exited() {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        return false;
    }

    // Returns the child's whole CPU time in ms, every thread included. Gently: SIGTERM,
    // and SIGKILL only if it is still there after a minute.
    double killAndReap(bool gently = false) {
        int status = 0;
        rusage usage{};
        if (gently) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 600; ++i) {
                if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
                    pid_ = -1;
                    return cpuMs(usage);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        kill(pid_, SIGKILL);
        while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return cpuMs(usage);
    }

private:
    // The argv or envp of `strings`, which must outlive it.
    static std::vector<char*> pointers(const std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (const auto& s : strings)
            list.push_back(const_cast<char*>(s.c_str()));
        list.push_back(nullptr);
        return list;
    }

    // This process's environment without the names `over` sets, then `over`.
    static std::vector<std::string> merged(const std::vector<std::string>& over) {
        const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view name = nameOf(*entry);
            bool replaced = false;
            for (const auto& o : over)
                replaced = replaced || nameOf(o) == name;
            if (!replaced)
                env.emplace_back(*entry);
        }
        env.insert(env.end(), over.begin(), over.end());
        return env;
    }

    static double cpuMs(const rusage& usage) {
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

    pid_t pid_ = -1;
};

} // namespace bench
