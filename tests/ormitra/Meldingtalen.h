#pragma once
// The message boxes of a program in one language: a box of every kind and
// one with every button, made with the program's texts, must show those
// texts as title and captions, and in Dutch none may be left at the English
// default of the platform layer (unless the Dutch word is the English one).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <memory>
#include <set>
#include <string>

#include "platform/Haak.h"
#include "platform/qt/Dialogen.h"
#include "platform/qt/MeldingDialoog.h"

namespace ormitra::test {

struct MeldingTekstenHaak : platform::qt::TDialogen {
  using Haakinterface = platform::qt::TDialogen;
  platform::qt::MeldingTeksten teksten;
  platform::qt::MeldingTeksten TekstenMeldingen() override { return teksten; }
};

inline void NagaanMeldingTalen(const platform::qt::MeldingTeksten& Teksten, bool Nederlands,
                               const std::set<std::string>& Gelijk) {
  using platform::Knop;
  using platform::MeldingSoort;
  MeldingTekstenHaak haak;
  haak.teksten = Teksten;
  const platform::HaakBlok blok(haak);
  const platform::qt::MeldingTeksten engels;
  auto nietEngels = [&](const std::string& tekst, const std::string& engelseTekst) {
    EXPECT_FALSE(tekst.empty());
    if (Nederlands && !Gelijk.count(tekst)) {
      EXPECT_NE(tekst, engelseTekst) << "left in English";
    }
  };
  const struct {
    MeldingSoort soort;
    platform::Knoppen knoppen;
    std::string titel, engelseTitel;
  } soorten[] = {
      {MeldingSoort::Fout, Knop::OK, Teksten.Fout, engels.Fout},
      {MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee, Teksten.Waarschuwing, engels.Waarschuwing},
      {MeldingSoort::Informatie, Knop::OK, Teksten.Informatie, engels.Informatie},
      {MeldingSoort::Informatie, Knop::Ja | Knop::Nee, Teksten.Bevestiging, engels.Bevestiging},
      {MeldingSoort::Bevestiging, Knop::Ja | Knop::Nee | Knop::Annuleren, Teksten.Bevestiging, engels.Bevestiging},
  };
  for (const auto& s : soorten) {
    SCOPED_TRACE(s.engelseTitel);
    const std::unique_ptr<QMessageBox> box(platform::qt::MakenMeldingDialoog("?", s.soort, s.knoppen));
    EXPECT_EQ(box->windowTitle().toStdString(), s.titel);
    nietEngels(s.titel, s.engelseTitel);
  }
  for (Knop k : {Knop::Ja, Knop::Nee, Knop::OK, Knop::Annuleren, Knop::Afbreken, Knop::Opnieuw, Knop::Negeren,
                 Knop::Alles, Knop::NeeAlles, Knop::JaAlles, Knop::Help, Knop::Sluiten}) {
    const std::string engelsBijschrift = platform::qt::KnopBijschrift(k, engels);
    SCOPED_TRACE(engelsBijschrift);
    const std::unique_ptr<QMessageBox> box(platform::qt::MakenMeldingDialoog("?", MeldingSoort::Informatie, k));
    ASSERT_EQ(box->buttons().size(), 1);
    const std::string bijschrift = box->buttons()[0]->text().toStdString();
    EXPECT_EQ(bijschrift, platform::qt::KnopBijschrift(k, Teksten));
    nietEngels(bijschrift, engelsBijschrift);
  }
}

}  // namespace ormitra::test
