#pragma once

#include <string>
#include <string_view>

namespace pz::test {

// A UTF-8 literal in the process's code page, as the library holds its texts.
std::string Local(std::string_view utf8);

}  // namespace pz::test
