#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelkora::builder {

// The most characters a help line may have: the help box shows 64 characters
// of its monospaced font (Courier New 8.25) on a row in its 444 pixels less
// the scroll bar and margins. A longer line would wrap in the box and leave a
// ragged tail, so the builder refuses it; counting characters is enough
// because every character of that font is equally wide.
inline constexpr std::size_t kHelpLineLimit = 64;

// The delivered help text: the UTF-8 source in Windows-1251 with CR LF line
// ends. Throws BuildError naming source and line for a character that
// Windows-1251 cannot hold or a line longer than kHelpLineLimit characters.
std::string helpTextToCp1251(std::string_view utf8, std::string_view source);

}  // namespace pelkora::builder
