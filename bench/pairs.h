#pragma once

// The pairs: each Korel type next to the Qt Quick Controls item a developer
// would otherwise write, and the cold-start pages built from them.

#include <QString>
#include <QStringList>

#include <iterator>

namespace bench {

enum class Kind { Cheap, Normal, View };

struct Entry
{
    const char *name;        // our type; also the row label and the --only key
    const char *counterpart; // what it is compared with
    Kind kind;
    const char *imports;     // extra imports of both documents
    const char *baseClass;   // our instance must be one (catches placeholder documents)
    const char *korel;       // object declaration of ours
    const char *qt;          // object declaration of the counterpart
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

// The inline document of one side: imports, then the declaration. A document
// registered with setTry() replaces our side of that row.
QString documentText(const Entry &e, bool korel);
void setTry(const QString &name, const QString &text);

// The cold-start pages: "korel" holds our types, "qtquick" the counterparts;
// "import" is the counterparts' page importing Korel too, and "theme" that
// page with one binding to the theme.
extern const QStringList kColdVariants;
QString pageText(const QString &variant, const QStringList &skip);

} // namespace bench
