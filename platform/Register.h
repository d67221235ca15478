#pragma once
// Settings with the semantics of the user's registry: keys with subkeys, each
// holding named, typed values. Key paths are written with "/" between key and
// subkey ("KELVADRA.Instel/SafetyStore"). Key and value names compare without
// regard to case; a value keeps the case it was first written with.
//
// A reader that finds no value takes its default. A value stored with another
// type than the one asked for raises RegisterFout, as the registry did.
//
// GeheugenRegister keeps everything in memory; BestandRegister also keeps it
// in an INI-like file that it reads when made and rewrites after each change.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using RegisterWaarde = std::variant<std::string, long long, bool, double>;

class RegisterFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Register {
 public:
  virtual ~Register() = default;

  virtual bool SleutelBestaat(std::string_view pad) const = 0;
  virtual void SleutelMaken(std::string_view pad) = 0;
  virtual void SleutelVerwijderen(std::string_view pad) = 0;
  virtual std::optional<RegisterWaarde> Lezen(std::string_view pad, std::string_view naam) const = 0;
  // Writes a value, making the key (and its parents) when missing.
  virtual void Schrijven(std::string_view pad, std::string_view naam, RegisterWaarde waarde) = 0;
  virtual void WaardeVerwijderen(std::string_view pad, std::string_view naam) = 0;
  // Names of the direct subkeys and of the values of a key, in stored case.
  virtual std::vector<std::string> Subsleutels(std::string_view pad) const = 0;
  virtual std::vector<std::string> Waardenamen(std::string_view pad) const = 0;

  // Runs Wijzigen on the settings as every program that shares them left
  // them: a store kept in a file is read again first, under a lock that
  // the other programs' Bijwerken wait for, so that a record one of them
  // wrote meanwhile (its safety store, when both are ended together) is not
  // written over by this program's older copy. Without a file, it simply
  // runs Wijzigen.
  virtual void Bijwerken(const std::function<void()>& Wijzigen) { Wijzigen(); }

  bool WaardeBestaat(std::string_view pad, std::string_view naam) const {
    return Lezen(pad, naam).has_value();
  }

  std::string LezenTekst(std::string_view pad, std::string_view naam, const std::string& standaard) const;
  long long LezenGeheel(std::string_view pad, std::string_view naam, long long standaard) const;
  bool LezenLogisch(std::string_view pad, std::string_view naam, bool standaard) const;
  double LezenReeel(std::string_view pad, std::string_view naam, double standaard) const;

  void SchrijvenTekst(std::string_view pad, std::string_view naam, const std::string& w) {
    Schrijven(pad, naam, RegisterWaarde(w));
  }
  void SchrijvenGeheel(std::string_view pad, std::string_view naam, long long w) {
    Schrijven(pad, naam, RegisterWaarde(w));
  }
  void SchrijvenLogisch(std::string_view pad, std::string_view naam, bool w) {
    Schrijven(pad, naam, RegisterWaarde(w));
  }
  void SchrijvenReeel(std::string_view pad, std::string_view naam, double w) {
    Schrijven(pad, naam, RegisterWaarde(w));
  }
};

class GeheugenRegister : public Register {
 public:
  bool SleutelBestaat(std::string_view pad) const override;
  void SleutelMaken(std::string_view pad) override;
  void SleutelVerwijderen(std::string_view pad) override;
  std::optional<RegisterWaarde> Lezen(std::string_view pad, std::string_view naam) const override;
  void Schrijven(std::string_view pad, std::string_view naam, RegisterWaarde waarde) override;
  void WaardeVerwijderen(std::string_view pad, std::string_view naam) override;
  std::vector<std::string> Subsleutels(std::string_view pad) const override;
  std::vector<std::string> Waardenamen(std::string_view pad) const override;

  // The whole store as INI text, and back (replacing what is held).
  std::string AlsTekst() const;
  void UitTekst(std::string_view tekst);

 protected:
  virtual void Gewijzigd() {}

 private:
  struct Waarde {
    std::string naam;
    RegisterWaarde waarde;
  };
  struct Sleutel {
    std::string pad;                        // in the case it was made with
    std::map<std::string, Waarde> waarden;  // by lower-case name
  };
  std::map<std::string, Sleutel> sleutels_;  // by lower-case path
  Sleutel& Maken(std::string_view pad);
};

class BestandRegister : public GeheugenRegister {
 public:
  // Reads the file, after clearing from its folder the temporary files that
  // saves of killed processes left there.
  explicit BestandRegister(std::string bestandsnaam);
  const std::string& Bestandsnaam() const { return bestand_; }
  void Bijwerken(const std::function<void()>& Wijzigen) override;

 protected:
  void Gewijzigd() override;

 private:
  std::string bestand_;
};

// The settings the core reads and writes; an in-memory store until the
// program installs its own.
Register& Instellingen();
Register* InstallerenInstellingen(Register* r);

}  // namespace platform
