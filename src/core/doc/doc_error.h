#pragma once
// A document that could not be made: a part it measures is missing, or an image did not encode.

#include <stdexcept>

namespace Doc {

class DocError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Doc
