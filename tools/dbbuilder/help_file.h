#pragma once

#include <string>
#include <string_view>

namespace pelkora::builder {

// The delivered help text: the UTF-8 source in Windows-1251 with CR LF line
// ends. Throws BuildError naming source and line for a character that
// Windows-1251 cannot hold.
std::string helpTextToCp1251(std::string_view utf8, std::string_view source);

}  // namespace pelkora::builder
