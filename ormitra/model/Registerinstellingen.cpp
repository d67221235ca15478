/*
 * Moves three settings between the registry and the program's shared state. A reader starts from a
 * default, lets a stored value replace it and corrects what cannot be used; the result goes to
 * StijlIndex, Schermweergave or the caller's string. The tree reader also needs MainForm, for the
 * screen width its default depends on and to show the font size at once.
 */
#include "ormitra/model/Registerinstellingen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ormitra/model/Hoofdvenster.h"
#include "platform/Register.h"

namespace ormitra {
namespace {

// Ties the registry names of one mode to the fields they fill, so that loading and saving share
// one path and cannot drift apart.
struct TreeViewSleutels {
  const char* subsleutel;
  const char* breedte;
  const char* grootte;
  int TSchermweergave::*breedteVeld;
  int TSchermweergave::*grootteVeld;
};

// Null for an unknown mode, on which both callers return before touching the registry or the
// screen state. The tables are static, so the pointer stays valid.
const TreeViewSleutels* SleutelsVanModus(int modus) {
  static const TreeViewSleutels invoer{"TreeView_Invoer", "TreeView_Breedte_Invoer", "TreeView1_Font_Size_Invoer",
                                       &TSchermweergave::TreeViewBreedteInvoer,
                                       &TSchermweergave::TreeView1_Font_Size_Invoer};
  static const TreeViewSleutels uitvoer{"TreeView_Uitvoer", "TreeView_Breedte_Uitvoer",
                                        "TreeView1_Font_Size_Uitvoer", &TSchermweergave::TreeViewBreedteUitvoer,
                                        &TSchermweergave::TreeView1_Font_Size_Uitvoer};
  return modus == 0 ? &invoer : modus == 1 ? &uitvoer
                                           : nullptr;
}

}  // namespace

std::string KelvadraSubsleutel(std::string_view subsleutel) {
  return std::string(KelvadraSleutel) + "/" + std::string(subsleutel);
}

void BepalenSectiesMap(const std::string& Basis, std::string& Map) {
  Map = Basis + "/Sections/";
  const platform::Register& reg = platform::Instellingen();
  const std::string sleutel = KelvadraSubsleutel("SectionsDir");
  // Map already holds the folder under Basis and doubles as the default of this read.
  if (reg.SleutelBestaat(sleutel)) Map = reg.LezenTekst(sleutel, "SectionsDir", Map);
  std::error_code fout;
  // With the error code argument a failed check does not throw but counts as no folder, so an
  // unreachable stored path also ends at the relative one.
  if (!std::filesystem::is_directory(Map, fout)) Map = "./Sections/";
}

void OpslaanSectiesMap(const std::string& Map) {
  platform::Instellingen().SchrijvenTekst(KelvadraSubsleutel("SectionsDir"), "SectionsDir", Map);
}

void LezenSkinNummer() {
  const auto nummer = platform::Instellingen().LezenGeheel(KelvadraSubsleutel("SkinNumberVer2"), "SkinNumberVer2", 0);
  // A negative stored number becomes 0, the system style; the writer applies the same lower limit.
  StijlIndex = static_cast<int>(std::max(nummer, 0LL));
}

void OpslaanSkinNummer(int Nummer) {
  platform::Instellingen().SchrijvenGeheel(KelvadraSubsleutel("SkinNumberVer2"), "SkinNumberVer2",
                                           std::max(Nummer, 0));
}

void LezenTreeViewInstellingen(int Modus) {
  const TreeViewSleutels* s = SleutelsVanModus(Modus);
  if (!s) return;
  const int schermBreedte = MainForm.SchermBreedte();
  // The default width grows with the screen: 251 at 1920 pixels, and at 2560 it is 334.67, rounded
  // to 335.
  const int standaardBreedte = static_cast<int>(std::nearbyint(schermBreedte / 1920.0 * 251));
  const int standaardGrootte = 9;
  int breedte = standaardBreedte;
  int grootte = standaardGrootte;
  const platform::Register& reg = platform::Instellingen();
  const std::string sleutel = KelvadraSubsleutel(s->subsleutel);
  if (reg.SleutelBestaat(sleutel)) {
    breedte = static_cast<int>(reg.LezenGeheel(sleutel, s->breedte, standaardBreedte));
    grootte = static_cast<int>(reg.LezenGeheel(sleutel, s->grootte, standaardGrootte));
    // A stored 0 would hide the tree or its text: take the default, in
    // output mode as in input mode.
    if (breedte == 0) breedte = standaardBreedte;
    if (grootte == 0) grootte = standaardGrootte;
  }
  // Set even when nothing was stored, so the fields hold usable sizes after the first start too.
  Schermweergave.*(s->breedteVeld) = breedte;
  Schermweergave.*(s->grootteVeld) = grootte;
  MainForm.TonenTreeViewFontGrootte(grootte);
}

void OpslaanTreeViewInstellingen(int Modus) {
  const TreeViewSleutels* s = SleutelsVanModus(Modus);
  if (!s) return;
  platform::Register& reg = platform::Instellingen();
  const std::string sleutel = KelvadraSubsleutel(s->subsleutel);
  // Writes the fields as they stand. Saving a mode that was never loaded stores their initial 0,
  // which the next load replaces by the default.
  reg.SchrijvenGeheel(sleutel, s->breedte, Schermweergave.*(s->breedteVeld));
  reg.SchrijvenGeheel(sleutel, s->grootte, Schermweergave.*(s->grootteVeld));
}

}  // namespace ormitra
