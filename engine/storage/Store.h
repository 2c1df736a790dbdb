// The saved settings: text by key, in one SQLite file.
#pragma once

#include <string>
#include <string_view>

namespace engine::store {

// Opens or makes `save.db` in the folder. A file there that is no database is moved aside.
// False, with the reason logged, when nothing can be saved. A save on a disk that is read-only or
// full is read all the same, and what is set meanwhile goes to it once the disk takes writes.
bool Open(const std::string& directory);
void Close();

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
bool Has(std::string_view key);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);

// Commits everything that was set, all or nothing; the end of each step does so too. A failure is
// logged and leaves the file as it was; the values are tried again with the next change.
bool Flush();

}  // namespace engine::store
