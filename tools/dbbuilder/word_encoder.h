#pragma once

#include <string>
#include <string_view>

namespace pelkora::builder {

// The stored form of a display word (capitals and hyphens), one code for one.
std::string encodeWord(std::string_view display);

}  // namespace pelkora::builder
