#pragma once
// The program's state as it was when the test program started, put back
// before every test, so that no test sees what an earlier one left behind:
// the problem data, the run state, the settings, the hooks to the user and
// the current folder. Every test program links this through
// ormitra_testprogramma; a test needs to do nothing for it.
//
// Each core library has one file here that names its globals (Beginstand
// Model.cpp, BeginstandEngine.cpp, ...). A new global of a library belongs in
// that library's file: the shuffled run of the test programs (ctest's
// *_geschud tests) shows a global that was forgotten.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace ormitra::teststeun {

class Beginstand {
 public:
  // The value at the start, copied when the program starts and copied back
  // before each test.
  template <class... T>
  void Onthouden(T&... waarden) {
    (delen_.push_back(std::make_unique<Waarde<T>>(waarden)), ...);
  }

  // A hook behind an installing function that returns the one it replaces
  // (platform::InstallerenHaak and its kind).
  template <class H>
  void Haak(H* (*installeren)(H*)) {
    auto begin = std::make_shared<H*>(nullptr);
    Eigen([installeren, begin] { installeren(*begin = installeren(nullptr)); },
          [installeren, begin] { installeren(*begin); });
  }

  // State that only a library's own functions reach: how to take it at the
  // start and how to put it back.
  void Eigen(std::function<void()> bewaren, std::function<void()> herstellen) {
    delen_.push_back(std::make_unique<Actie>(std::move(herstellen), std::move(bewaren)));
  }

  // What else has to happen on a reset (a table to choose again, a cache to
  // drop), after the values above are back.
  void Daarna(std::function<void()> actie) { Eigen({}, std::move(actie)); }

  void Bewaren() {
    for (auto& d : delen_) d->Bewaren();
  }
  void Herstellen() {
    for (auto& d : delen_) d->Herstellen();
  }

 private:
  struct Deel {
    virtual ~Deel() = default;
    virtual void Bewaren() = 0;
    virtual void Herstellen() = 0;
  };
  template <class T>
  struct Waarde : Deel {
    explicit Waarde(T& v) : waarde(v) {}
    void Bewaren() override { begin.emplace(waarde); }
    void Herstellen() override { waarde = *begin; }
    T& waarde;
    std::optional<T> begin;
  };
  struct Actie : Deel {
    explicit Actie(std::function<void()> h, std::function<void()> b = {})
        : herstellen(std::move(h)), bewaren(std::move(b)) {}
    void Bewaren() override {
      if (bewaren) bewaren();
    }
    void Herstellen() override { herstellen(); }
    std::function<void()> herstellen, bewaren;
  };
  std::vector<std::unique_ptr<Deel>> delen_;
};

// The one registry of the test program.
Beginstand& Programmabeginstand();

// Names a library's globals from a static object of its file:
//   const Aanmelding model([](Beginstand& b) { b.Onthouden(...); });
// A reset of one file may rely on that file's values put back before it;
// the order between the files is not fixed.
struct Aanmelding {
  explicit Aanmelding(void (*aanmelden)(Beginstand&)) { aanmelden(Programmabeginstand()); }
};

// Puts everything back as it was at the start. The test programs call it
// before every test but the first; a test may call it itself to start over
// half way.
void HerstellenBeginstand();

}  // namespace ormitra::teststeun
