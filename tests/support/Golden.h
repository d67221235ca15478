#pragma once
// Golden files: a report compared byte for byte with a file kept beside the
// tests, or the file rewritten when ORMITRA_GOLDEN_BIJWERKEN=1.

#include <filesystem>
#include <string>
#include <vector>

namespace ormitra::golden {

std::string Lezen(const std::filesystem::path& pad);
// The bytes of a report written in folder map, that folder's name (it
// differs per machine) replaced by the fixed "/projects" of the golden files.
std::string LezenRapport(const std::filesystem::path& pad, const std::filesystem::path& map);
// The lines of a text, without their LF (a CR stays).
std::vector<std::string> Regels(const std::string& bytes);
// Whether the golden files are being rewritten.
bool Bijwerken();
// Compares bytes with the golden file map/naam (line by line first, so a
// difference names its line), or rewrites the file. Reports through gtest.
void Vergelijken(const std::filesystem::path& map, const std::string& naam, const std::string& bytes);

// The golden folder of the test program that includes this: tests/<its
// folder>/golden, from the build's absolute test folder rather than
// __FILE__, which a compiler cache may hand back relative to another build.
#ifdef ORMITRA_TESTMAP
inline std::filesystem::path Map() { return std::filesystem::path(ORMITRA_TESTMAP) / "golden"; }
inline void Vergelijken(const std::string& naam, const std::string& bytes) { Vergelijken(Map(), naam, bytes); }
#endif

}  // namespace ormitra::golden
