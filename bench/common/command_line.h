#pragma once

// The command line of a benchmark program: "--option [value]" arguments, the programs
// it runs given as --prog 'LABEL=PATH [ARG...]', and the usage message on a fault.

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

// A program to run: its label in the report, then its path and its arguments.
struct LabelledProgram {
    std::string label;
    std::vector<std::string> argv;
};

class CommandLine {
public:
    // On a fault, "NAME: what is wrong" and `usage` go to stderr, and the program exits
    // with status 2.
    CommandLine(int argc, char* argv[], const char* name, const char* usage)
        : argc_(argc), argv_(argv), name_(name), usage_(usage) {}

    // Moves to the next argument; false after the last.
    bool next() {
        if (++i_ >= argc_)
            return false;
        option_ = argv_[i_];
        return true;
    }
    const std::string& option() const { return option_; }

    // The argument after the option.
    std::string value() {
        if (i_ + 1 >= argc_)
            fail("missing value after " + option_);
        return argv_[++i_];
    }

    // The option's value, a number that is not negative.
    template <class Number> Number number() {
        const std::string text = value();
        Number n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size() || n < 0)
            fail("bad number for " + option_);
        return n;
    }

    // The option's value as 'LABEL=PATH [ARG...]'.
    LabelledProgram program() {
        const std::string entry = value();
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq == 0)
            fail("--prog takes LABEL=PATH");
        LabelledProgram program{entry.substr(0, eq), {}};
        std::istringstream words(entry.substr(eq + 1));
        for (std::string word; words >> word;)
            program.argv.push_back(word);
        if (program.argv.empty())
            fail("--prog takes LABEL=PATH");
        return program;
    }

    // What every benchmark needs once the line is read: programs (each with an `argv`)
    // that can be run, and a run of each.
    template <class Programs>
    void requireProgramsAndRuns(const Programs& programs, int runs) const {
        if (programs.empty() || runs < 1)
            fail("need at least one --prog and one run");
        for (const auto& p : programs)
            if (access(p.argv.front().c_str(), X_OK) != 0)
                fail("not an executable: " + p.argv.front());
    }

    [[noreturn]] void fail(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n%s", name_, why.c_str(), usage_);
        std::exit(2);
    }

private:
    int argc_;
    char** argv_;
    const char* name_;
    const char* usage_;
    int i_ = 0;
    std::string option_;
};

} // namespace bench
