#pragma once
// The project file (".ormjob"): a keyword text file, Windows-1252 with CR LF,
// that holds every input of the problem data and nothing of the results.
// Sections, in the writer's order: &SetUps, &HeaderText, &VelstoProperties
// or &DiaphragmWallProperties (by the wall kind), &SurfaceLevelProperties,
// &VerticalLoads, &HorizontalConditions, &SoilProperties,
// &DeepCircularSlipPlanes; each closed by &End.

#include <array>
#include <string>
#include <string_view>

namespace ormitra {

inline constexpr std::string_view ProjectExtensie = ".ormjob";
// The message that a file is no project file (neither this banner nor a
// section keyword in it), followed by the file's name.
inline constexpr int MeldingGeenProjectbestand = 5003;
// The first line of every project file. Readers do not require it (earlier
// versions wrote other banners), but it marks a file without sections as a
// project file, and on any later line it marks a damaged file.
inline constexpr std::string_view ProjectBanner =
    "Ormitra project file: input data of a retaining wall calculation";

// Reads the named file into the problem data. Fout is true after a failure
// (the user has been told), false after a complete read; an empty name
// returns at once and leaves everything, Fout included, as it was. The data
// are reset to a new problem first, except when both the probabilistic and
// the kinked-surface switch are on: the file then overwrites only what it
// holds. A file with neither the banner nor any section keyword is refused
// with message MeldingGeenProjectbestand; a file whose first line or a line
// that begins or ends a section is missing, moved or repeated is refused,
// naming that line, before anything of it is read, as is a file that holds
// nothing after its banner (cut off). A keyword, table or block that every
// saved project holds, missing, is refused naming the line where it
// belongs; a part that older files may end their section without is read
// as before and named in a warning. A failed read keeps no safety store of
// the data partly read.
void InlezenProjectBestand(const std::string& Bestandsnaam, bool& Fout);

// Writes the problem data to the named file. The file is written beside its
// target under a temporary name and put in place only when complete, so a
// failed save leaves an earlier file unchanged. Data holding a text that
// would not read back as itself, or that begins with "&", are not written:
// the message names the text. Fout is true when the file was not written
// (the user has been told). The safety store's copy (Veiligheidskopie)
// writes a text that begins with "&" all the same: an older project may
// hold one, the reader reads it back, and the copy is to keep the user's
// data whatever they hold.
void WegschrijvenProjectBestand(const std::string& Bestandsnaam, bool& Fout, bool Veiligheidskopie = false);

// True when the name, path included, has at most 255 characters; otherwise
// shows message 624 and gives false.
bool ControlerenPadLengte(const std::string& Bestandsnaam);

// The project file's text of the current problem data (UTF-8, CR LF), as the
// writer puts it into the file after conversion to Windows-1252.
std::string ProjectbestandTekst();

// The texts the file holds on lines of their own, each read back by its own
// rule: a header line trimmed and ended by the phase texts' keyword, a
// phase text whole, a layer's name whole and a section's description
// trimmed, the latter two refused where they are a heading of their table.
enum class TekstSoort { Koptekstregel,
                        Fasetekst,
                        Laagnaam,
                        Sectieomschrijving };
// Why a text of that kind would read back from a project file as anything
// but itself (leading and trailing blanks aside where its line is read
// trimmed): the number of the message that says so, or 0 when it reads
// back. A keyword the reader takes in its place, a line break or a
// character the file's code page lacks; and any text that begins with "&",
// the mark of the file's frame (MeldingTekstMetEn), though the reader
// takes such a text as itself unless it is a frame line: projects of
// earlier versions, which saved such texts, open as they were written. The
// windows refuse such a text as it is taken; the writer refuses to write a
// file that holds one.
inline constexpr int MeldingTekstMetEn = 6397;
int TekstNietTerugleesbaar(TekstSoort Soort, std::string_view Tekst);
// The message of that number, naming the field (Veld) and the text.
std::string MeldingNietTerugleesbaar(int Nummer, std::string_view Veld, std::string_view Tekst);
// That message for the first text of the problem data that the writer
// would refuse; empty when it would write them all. Without OokMetEn, only
// a text that the reader would not read back as itself counts: not one
// that begins with "&".
std::string OnleesbareTekst(bool OokMetEn = true);
// Reads a project file's text (its bytes as in the file) into the problem
// data: the sections and the steps after them, without the reset, the file
// checks and the dialogs. Throws ProjectbestandFout on an invalid number or
// a count beyond its array, GeenProjectbestandFout on a text that is no
// project file, BeschadigdProjectbestandFout on a damaged frame. Gives the
// warning that reading it from the file Bestandsnaam shows (sections, or
// parts at the end of a section, that the file lacks or holds out of
// place), empty when there is none.
std::string LezenProjectbestandTekst(std::string_view bytes, const std::string& Bestandsnaam = "");

// The problem data as they are when made, to be put back after a read that
// failed: the reader starts from a new problem, so a rejected file would
// otherwise leave half-read data behind in place of the project open
// before.
class BewaardeInvoer {
 public:
  BewaardeInvoer();
  void Terugzetten() const;

 private:
  std::string tekst_;
  std::array<bool, 7> menucodes_{};
};

// A project file is being read (the example reader sets it around its read).
inline bool BezigMetInlezen = false;

}  // namespace ormitra
