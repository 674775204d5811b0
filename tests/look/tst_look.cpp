#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

// The look gate: every gallery page and every type's picture, rendered by the
// gallery's own screenshot modes, must match the reference images of this Qt
// version pixel for pixel. KOREL_LOOK_RENEW=1 (scripts/look.sh --renew) writes
// the rendered images as the new references instead.
//
// One program per set: "tst_look pages", "tst_look types" or "tst_look style"
// (then Qt Test's own arguments), so the sets render side by side under ctest.
// Pages and types render under Basic; the style set renders the page of
// standard controls under Korel.Style (ctest sets the style for each).
class tst_Look : public QObject
{
    Q_OBJECT

public:
    tst_Look(const QString &set, const QStringList &options) : set(set), options(options) {}

private slots:
    void initTestCase();
    void matches_data();
    void matches();

private:
    const QString set;
    // The gallery's screenshot option, then any further arguments.
    const QStringList options;
    QString actualDir;
    QString referenceDir;
};

namespace {

const QString referenceRoot = QStringLiteral(KOREL_LOOK_REFERENCE_DIR "/qt%1.%2").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR);
const QString outputRoot = QStringLiteral(KOREL_LOOK_OUTPUT_DIR);

// The file dialogs' samples show a folder whose listing holds still: empty,
// at the same path on every machine (a listing shows dates and sizes).
QString emptyFolder()
{
    const QString path = QStringLiteral("/tmp/korel-look-empty");
    QDir().mkpath(path);
    if (!QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        qWarning("%s is not empty; the dialogs' pictures will differ", qPrintable(path));
    return path;
}

QStringList pngs(const QString &dir)
{
    QStringList names = QDir(dir).entryList({"*.png"}, QDir::Files, QDir::Name);
    for (QString &name : names)
        name.chop(4);
    return names;
}

} // namespace

void tst_Look::initTestCase()
{
    actualDir = outputRoot + "/actual/" + set;
    QDir(actualDir).removeRecursively();
    QDir(outputRoot + "/diff/" + set).removeRecursively();
    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::MergedChannels);
    gallery.start(QStringLiteral(KOREL_GALLERY),
                  QStringList{options.first(), actualDir, "--dialog-folder", emptyFolder()} + options.mid(1));
    // No limit of its own: ctest's timeout stops a hung gallery.
    const bool finished = gallery.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(gallery.readAll());
    QVERIFY2(finished && gallery.exitStatus() == QProcess::NormalExit && gallery.exitCode() == 0,
             qPrintable(QString("the gallery failed rendering (exit code %1):\n%2").arg(gallery.exitCode()).arg(output)));

    referenceDir = referenceRoot + "/" + set;
    if (qEnvironmentVariableIntValue("KOREL_LOOK_RENEW")) {
        QDir(referenceDir).removeRecursively();
        QDir().mkpath(referenceDir);
        for (const QString &name : pngs(actualDir)) {
            // Highest compression: the references live in the repository.
            QVERIFY(QImage(actualDir + "/" + name + ".png").save(referenceDir + "/" + name + ".png", "PNG", 0));
        }
        qInfo("renewed %lld images in %s", qlonglong(pngs(referenceDir).size()), qPrintable(referenceDir));
    } else if (!QDir(referenceDir).exists()) {
        QSKIP(qPrintable(QString("no reference images for Qt %1.%2 in %3; make them with scripts/look.sh --renew")
                             .arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR).arg(referenceDir)));
    }
}

void tst_Look::matches_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("reference");
    // Both sides' names, so a page that appeared or went away fails too.
    QStringList names = pngs(actualDir) + pngs(referenceDir);
    names.removeDuplicates();
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << actualDir + "/" + name + ".png" << referenceDir + "/" + name + ".png";
}

void tst_Look::matches()
{
    QFETCH(QString, actual);
    QFETCH(QString, reference);
    const QString renew = QStringLiteral("; if the change is meant, renew with scripts/look.sh --renew");
    QVERIFY2(QFile::exists(actual), qPrintable("the gallery rendered no " + actual + renew));
    QVERIFY2(QFile::exists(reference), qPrintable("no reference image " + reference + renew));

    const QImage got = QImage(actual).convertToFormat(QImage::Format_ARGB32);
    const QImage want = QImage(reference).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(got.size() == want.size(),
             qPrintable(QString("%1 is %2x%3, the reference %4 is %5x%6%7")
                            .arg(actual).arg(got.width()).arg(got.height())
                            .arg(reference).arg(want.width()).arg(want.height()).arg(renew)));

    // The difference image: the reference dimmed, each differing pixel in red.
    QImage diff(want.size(), QImage::Format_ARGB32);
    qint64 differing = 0;
    int largest = 0;
    for (int y = 0; y < want.height(); ++y) {
        const QRgb *g = reinterpret_cast<const QRgb *>(got.constScanLine(y));
        const QRgb *w = reinterpret_cast<const QRgb *>(want.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(diff.scanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            const int delta = qMax(qMax(qAbs(qRed(g[x]) - qRed(w[x])), qAbs(qGreen(g[x]) - qGreen(w[x]))),
                                   qMax(qAbs(qBlue(g[x]) - qBlue(w[x])), qAbs(qAlpha(g[x]) - qAlpha(w[x]))));
            if (delta) {
                ++differing;
                largest = qMax(largest, delta);
                d[x] = qRgb(255, 0, 0);
            } else {
                d[x] = qRgb(qGray(w[x]) / 3, qGray(w[x]) / 3, qGray(w[x]) / 3);
            }
        }
    }
    if (differing) {
        const QString diffFile = QString(actual).replace("/actual/", "/diff/");
        QDir().mkpath(QFileInfo(diffFile).path());
        diff.save(diffFile);
        QFAIL(qPrintable(QString("%1 of %2 pixels differ, by up to %3 in a channel\n   actual:    %4\n   "
                                 "diff:      %5\n   reference: %6%7")
                             .arg(differing).arg(qint64(want.width()) * want.height()).arg(largest)
                             .arg(actual, diffFile, reference, renew)));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QMap<QString, QStringList> options{
        {"pages", {"--screenshot"}},
        {"types", {"--type-shots"}},
        {"style", {"--screenshot", "--page", "StandardControls"}}};
    QStringList args = app.arguments();
    if (args.size() < 2 || !options.contains(args.at(1))) {
        qCritical("usage: tst_look pages|types|style [Qt Test arguments]");
        return 2;
    }
    const QString set = args.takeAt(1);
    tst_Look test(set, options.value(set));
    return QTest::qExec(&test, args);
}
#include "tst_look.moc"
