#include "tarvelo/gui/RecenteBestanden.h"

#include <filesystem>

#include "platform/Register.h"

namespace tarvelo {

void MRUGUpdate(std::vector<std::string>& lijst, const std::string& naam) {
  // Every equal entry goes, the last one too: a list read from the settings
  // may hold a name twice.
  std::erase(lijst, naam);
  while (static_cast<int>(lijst.size()) > MRUGMaxIndex) lijst.pop_back();
  while (static_cast<int>(lijst.size()) < MRUGMaxIndex) lijst.emplace_back();
  lijst.insert(lijst.begin(), naam);
}

std::vector<MRUGItem> MRUGItems(const std::vector<std::string>& lijst) {
  std::vector<MRUGItem> items;
  for (int i = 0; i <= MRUGMaxIndex && i < static_cast<int>(lijst.size()); ++i) {
    if (lijst[i].empty()) continue;
    std::error_code fout;
    MRUGItem item;
    item.Entry = i;
    item.Caption = std::string("&").append(std::to_string(items.size() + 1)).append(" ").append(lijst[i]);
    item.Aanwezig = std::filesystem::exists(lijst[i], fout);
    items.push_back(item);
  }
  return items;
}

std::string MRUGSleutel(const std::string& startDirectory) {
  std::string pad = startDirectory;
  // Settings keys have no empty levels: the root's slash and a trailing one go.
  while (!pad.empty() && pad.front() == '/') pad.erase(pad.begin());
  while (!pad.empty() && pad.back() == '/') pad.pop_back();
  return (pad.empty() ? std::string() : pad + "/") + "GEGEVENS.INI/MRUG";
}

std::vector<std::string> MRUGLezen(const std::string& startDirectory) {
  const std::string sleutel = MRUGSleutel(startDirectory);
  std::vector<std::string> lijst;
  auto& reg = platform::Instellingen();
  for (int i = 0; i <= MRUGMaxIndex; ++i) {
    std::string waarde;
    try {
      waarde = reg.LezenTekst(sleutel, std::to_string(i), "");
    } catch (const platform::RegisterFout&) {
      // A value of another type is no file name: a free entry.
    }
    lijst.push_back(waarde);
  }
  return lijst;
}

void MRUGSchrijven(const std::string& startDirectory, const std::vector<std::string>& lijst) {
  const std::string sleutel = MRUGSleutel(startDirectory);
  auto& reg = platform::Instellingen();
  for (int i = 0; i <= MRUGMaxIndex; ++i)
    reg.SchrijvenTekst(sleutel, std::to_string(i), i < static_cast<int>(lijst.size()) ? lijst[i] : "");
}

}  // namespace tarvelo
