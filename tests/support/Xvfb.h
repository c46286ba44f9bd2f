#pragma once

#include <sys/types.h>

#include <string>

namespace TestSupport {

// A virtual X display of its own (Xvfb) while it lives, named in DISPLAY so that SDL opens its windows there;
// the DISPLAY before it is restored afterwards. Started() is false, with Error() saying why, when Xvfb is
// missing or did not come up within ten seconds.
class Xvfb {
public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool Started() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }
    const std::string& Error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
    bool hadDisplay_ = false;
    std::string previousDisplay_;
};

}  // namespace TestSupport
