#pragma once

#include <stdexcept>

namespace pelkora::builder {

// A source file the builder refuses, or a file it cannot write; the text
// names the file and, for a source, the line.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelkora::builder
