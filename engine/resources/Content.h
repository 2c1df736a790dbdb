// The content pack: files by the names that the games ask for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

void SetContentDirectory(std::string directory);
std::string ContentPath(std::string_view name);

// For files that may rightly be absent: reports nothing.
bool ContentExists(std::string_view name);

// Reports a file that cannot be read.
std::optional<std::string> ReadContent(std::string_view name);

// The name of a file in the same folder as `name`.
std::string ContentBeside(std::string_view name, std::string_view sibling);

}  // namespace engine
