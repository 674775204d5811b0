#pragma once

// The rows: each Korel type next to two counterparts made of Qt Quick
// Controls, the stock control as it comes and the same control dressed by
// hand in plain QML to our look, and the cold-start pages built from them.

#include <QString>
#include <QStringList>

#include <iterator>

namespace bench {

enum class Kind { Cheap, Normal, View };

// The three sides of a row: ours, the stock counterpart, and the stock
// counterpart dressed to our look (what a user would otherwise write).
enum class Side { Korel, Qt, Look };
constexpr Side kSides[] = {Side::Korel, Side::Qt, Side::Look};
const char *sideName(Side side); // "korel", "qt", "look"
bool parseSide(const QString &name, Side *side);

struct Entry
{
    const char *name;        // our type; also the row label and the --only key
    const char *counterpart; // what it is compared with
    Kind kind;
    const char *imports;     // extra imports of both documents
    const char *baseClass;   // our instance must be one (catches placeholder documents)
    const char *korel;       // object declaration of ours
    const char *qt;          // object declaration of the stock counterpart
    const char *look;        // the stock counterpart dressed to our look
};

extern const Entry kEntries[];
extern const int kEntryCount;

const Entry *findEntry(const QString &name);

// Instances per timed repetition.
int instancesFor(Kind kind, bool quick);
// Instances whose objects the census counts: the counts are exact, so a few
// do (an object shared by all instances shows as a fraction of one).
int censusInstancesFor(Kind kind);

constexpr int kListRows = 100000;

// Instances whose render batches are counted under the RHI renderer.
constexpr int kBatchInstances = 200;

// The inline document of one side: imports, then the declaration. A document
// registered with setTry() replaces our side of that row.
QString documentText(const Entry &e, Side side);
void setTry(const QString &name, const QString &text);

// The cold-start pages: "korel" holds our types, "qtquick" the counterparts;
// "import" is the counterparts' page importing Korel too, and "theme" that
// page with one binding to the theme.
extern const QStringList kColdVariants;
QString pageText(const QString &variant, const QStringList &skip);

} // namespace bench
