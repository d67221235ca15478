#pragma once
// Golden files of the run's tests: reports compared byte for byte with files
// kept beside the tests, rewritten when ORMITRA_GOLDEN_BIJWERKEN=1.

#include <filesystem>
#include <string>
#include <vector>

namespace ormitra::golden {

// tests/ormitra/run/golden
const std::filesystem::path& Map();
std::string Lezen(const std::filesystem::path& pad);
// The bytes of a report written in folder map, that folder's name (it
// differs per machine) replaced by the fixed "/projects" of the golden files.
std::string LezenRapport(const std::filesystem::path& pad, const std::filesystem::path& map);
// The lines of a text, without their LF (a CR stays).
std::vector<std::string> Regels(const std::string& bytes);
// Whether the golden files are being rewritten.
bool Bijwerken();
// Compares bytes with golden file naam (line by line first, so a difference
// names its line), or rewrites the file. Reports through gtest.
void Vergelijken(const std::string& naam, const std::string& bytes);

}  // namespace ormitra::golden
