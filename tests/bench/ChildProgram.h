#pragma once

// What the benchmarks that launch a program share: where the programs are,
// and a private set of per-user folders for the child.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace ChildProgram {

namespace fs = std::filesystem;

// The build folder: the benchmark programs sit in tests/ of it.
inline fs::path buildDir()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

inline std::string programPath(const char* variable, const fs::path& fallback)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : fallback.string();
}

// A private set of per-user folders, removed with the object.
class PrivateHome
{
public:
    PrivateHome()
    {
        std::string pattern = (fs::temp_directory_path() / "zq-bench.XXXXXX").string();
        mRoot = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp"}) {
            fs::create_directories(mRoot / sub);
        }
        fs::permissions(mRoot / "runtime", fs::perms::owner_all);
    }
    ~PrivateHome()
    {
        std::error_code error;
        fs::remove_all(mRoot, error);
    }
    bool valid() const { return !mRoot.empty(); }

    // The environment of a child: this one with the private folders, the
    // offscreen platform and the start-up probe set to probe.
    std::vector<std::string> environment(const std::string& probe) const
    {
        static const char* const replaced[] = {
            "HOME=",   "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",  "XDG_RUNTIME_DIR=",
            "TMPDIR=", "QT_QPA_PLATFORM=", "DISPLAY=",       "WAYLAND_DISPLAY=", "ZQ_STARTUP_PROBE="};
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) {
            bool keep = true;
            for (const char* prefix : replaced) {
                keep = keep && std::strncmp(*entry, prefix, std::strlen(prefix)) != 0;
            }
            if (keep) {
                env.emplace_back(*entry);
            }
        }
        env.push_back("HOME=" + (mRoot / "home").string());
        env.push_back("XDG_CONFIG_HOME=" + (mRoot / "config").string());
        env.push_back("XDG_DATA_HOME=" + (mRoot / "data").string());
        env.push_back("XDG_CACHE_HOME=" + (mRoot / "cache").string());
        env.push_back("XDG_RUNTIME_DIR=" + (mRoot / "runtime").string());
        env.push_back("TMPDIR=" + (mRoot / "tmp").string());
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("ZQ_STARTUP_PROBE=" + probe);
        return env;
    }

private:
    fs::path mRoot;
};

// A started child: its process id, the read end of its standard output and,
// when asked for, the write end of its standard input.
struct Child
{
    pid_t pid = -1;
    int output = -1;
    int input = -1;
};

// Starts program with its arguments and environment, its standard output
// going into a pipe (and its standard input coming from one when withInput);
// pid -1 when it could not be started.
inline Child spawnChild(const std::string& program, std::vector<std::string> args, std::vector<std::string> env,
                        bool withInput)
{
    Child child;
    int outFds[2];
    int inFds[2] = {-1, -1};
    if (pipe(outFds) != 0) {
        return child;
    }
    if (withInput && pipe(inFds) != 0) {
        close(outFds[0]);
        close(outFds[1]);
        return child;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, outFds[0]);
    posix_spawn_file_actions_addclose(&actions, outFds[1]);
    if (withInput) {
        posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, inFds[0]);
        posix_spawn_file_actions_addclose(&actions, inFds[1]);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outFds[1]);
    if (withInput) {
        close(inFds[0]);
    }
    if (spawned != 0) {
        close(outFds[0]);
        if (withInput) {
            close(inFds[1]);
        }
        return child;
    }
    child.pid = pid;
    child.output = outFds[0];
    child.input = inFds[1];
    return child;
}

} // namespace ChildProgram
