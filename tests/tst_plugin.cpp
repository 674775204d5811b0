/*
 * Loads the built Korel plugin and checks it from outside: its entry points and metadata, the
 * resources it carries, the types it registers and the module directory that goes with it. Most
 * tests write a small QML document, build it in a fresh engine through create() and look at the
 * resulting object. The loaded library and the QML type registry belong to the whole process, so
 * the tests are not independent of each other: the first one needs the library not to be loaded
 * yet, and the last one finds the types registered by those before it.
 */
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtTest>

#include <private/qqmlmetatype_p.h>

// Every type the plugin registers, in its registration order.
static const char *const kTypeNames[] = {
    "FGBGBO", "KButton", "KButtonSvg", "KButtonImage", "KButtonText", "KColorPicker",
    "KComboBox", "KCheckBox", "KFileDialog", "KFolderDialog", "KGrid", "KHead", "KImage",
    "KInputBase", "KInputBool", "KInputColor", "KInputEnum", "KInputFloat",
    "KInputFloatSlider", "KInputInt", "KInputString", "KListView", "KListRow",
    "KListCellText", "KListCellTextBox", "KListCellCheckBox", "KListCellSelect",
    "KListCellEdit", "KTableView", "KTableCellBase", "KTableCellText", "KTableCellSelect",
    "KTableCellEdit", "KPopup", "KPopupNotify", "KSeperator", "KSlider", "KSliderRange",
    "KSwitch", "KTab", "KText", "KTextBox",
};

class TestPlugin : public QObject
{
    Q_OBJECT
private slots:
    // Has to stay first: Qt Test runs the slots in the order they are declared, and later ones
    // load the library.
    void resourcesResolveAtLoad();
    void instanceIsSharedAndRenewed();
    void metadata();
    void registersUnderTheEnginesUri();
    void everyTypeIsCreatable_data();
    void everyTypeIsCreatable();
    void utilIsNotReachable();
    void documentsAreCompiledAheadOfTime();
    void moduleDirectoryDescribesEveryType();
    void documentsOnDiskAreNotUsed();

private:
    QObject *create(QQmlEngine &engine, const QByteArray &qml);
};

using InstanceFunction = QObject *(*)();

void TestPlugin::resourcesResolveAtLoad()
{
    // Shows that the resources are absent before the load, so the checks below cannot be met by
    // files linked into the test itself.
    QVERIFY(!QFile::exists(":/Controls/KTheme.qml"));
    QLibrary lib(KOREL_PLUGIN_FILE);
    QVERIFY2(lib.load(), qPrintable(lib.errorString()));
    // Loading alone registers the resources: no entry point has been called yet.
    for (const char *path : {":/Controls/KTheme.qml", ":/Controls/KButton.qml",
                             ":/Controls/Icons/check.svg", ":/Controls/Icons/menu.svg"})
        QVERIFY2(QFile::exists(path), path);

    // The qmldir inside the resources names just the singleton, unlike the full one in the module
    // directory on disk.
    QFile qmldir(":/Controls/qmldir");
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    QCOMPARE(qmldir.readAll().trimmed(), QByteArray("singleton KTheme 1.0 KTheme.qml"));

    // Compares content as well, since an entry can exist in the resources and still hold the wrong
    // data.
    QFile icon(":/Controls/Icons/close.svg");
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QVERIFY(icon.readAll().contains(
        "d=\"M19,6.41L17.59,5L12,10.59L6.41,5L5,6.41L10.59,12L5,17.59L6.41,19L12,13.41L17.59,"
        "19L19,17.59L13.41,12L19,6.41Z\""));
}

// Covers the contract of a plugin's instance function: the same object on every call while it
// lives, and a new one once it has been deleted.
void TestPlugin::instanceIsSharedAndRenewed()
{
    QLibrary lib(KOREL_PLUGIN_FILE);
    QVERIFY(lib.load());
    auto instance = reinterpret_cast<InstanceFunction>(lib.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QVERIFY(lib.resolve("qt_plugin_query_metadata_v2"));

    // QPointer turns null when its object is deleted, so the test can see the deletion without
    // touching a dangling pointer.
    QPointer<QObject> first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first.data());
    QCOMPARE(first->metaObject()->className(), "KorelPlugin");
    QVERIFY(qobject_cast<QQmlExtensionPlugin *>(first.data()));

    delete first.data();
    QVERIFY(first.isNull());
    // Had the library kept the bare address, this call would hand back the deleted object.
    QPointer<QObject> second = instance();
    QVERIFY(second);
    QCOMPARE(second->metaObject()->className(), "KorelPlugin");
    QCOMPARE(instance(), second.data());
}

// metaData() reads what is embedded in the library file and needs no plugin instance. The IID is
// what marks the library as a QML extension.
void TestPlugin::metadata()
{
    QPluginLoader loader(KOREL_PLUGIN_FILE);
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface/1.0"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("KorelPlugin"));
    // Empty because the plugin declares no JSON data of its own.
    QVERIFY(meta.value("MetaData").toObject().isEmpty());
}

// The component dies on return while the object lives on, owned by the caller. On failure the
// result is null and the reason is logged as a warning, which is itself a failure in tests that
// call failOnWarning().
QObject *TestPlugin::create(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/tst_plugin/test.qml"));
    QObject *object = component.create();
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

void TestPlugin::registersUnderTheEnginesUri()
{
    // An engine that was never told about the import directory: the plugin object
    // registers under whatever URI it is handed.
    QPluginLoader loader(KOREL_PLUGIN_FILE);
    auto *plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
    QVERIFY(plugin);
    // The pattern matches any text, even an empty one, so every warning from here to the end of
    // this test function fails it.
    QTest::failOnWarning(QRegularExpression(".?"));
    // Registration is process-wide, not per engine, so the engine created below knows the URI
    // without an import path or a qmldir.
    plugin->registerTypes("KorelElsewhere");

    QQmlEngine engine;
    // Reading a KTheme colour shows that the singleton is registered under the new URI, and the
    // FGBGBO that an ordinary type is.
    QScopedPointer<QObject> o(create(engine,
        "import QtQuick 2.12\nimport KorelElsewhere 1.0\n"
        "QtObject { property color c: KTheme.color_primary; property var set: FGBGBO {} }"));
    QVERIFY(o);
    QCOMPARE(o->property("c").value<QColor>(), QColor("#409EFF"));
}

void TestPlugin::everyTypeIsCreatable_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const char *name : kTypeNames)
        QTest::newRow(name) << QByteArray(name);
}

void TestPlugin::everyTypeIsCreatable()
{
    QFETCH(QByteArray, type);
    // A new engine for each row, so a type has to load its dependencies itself and cannot lean on
    // what another row loaded.
    QQmlEngine engine;
    engine.addImportPath(KOREL_QML_DIR);
    QScopedPointer<QObject> o(create(engine, "import Korel 1.0\n" + type + " {}\n"));
    QVERIFY(o);
}

void TestPlugin::utilIsNotReachable()
{
    QQmlEngine engine;
    engine.addImportPath(KOREL_QML_DIR);
    QQmlComponent asType(&engine);
    asType.setData("import Korel 1.0\nKUtil {}\n", QUrl("qrc:/tst_plugin/t.qml"));
    // A failed import would be an error too; the second document uses the same import and must
    // build, which rules that out.
    QVERIFY(asType.isError());

    // typeof gives 'undefined' for an unknown name where a plain reference would throw, so both
    // names can be tested in one binding.
    QScopedPointer<QObject> o(create(engine,
        "import QtQml 2.12\nimport Korel 1.0\n"
        "QtObject { property bool seen: typeof KUtil !== 'undefined' || typeof Korel !== 'undefined' }"));
    QVERIFY(o);
    QCOMPARE(o->property("seen").toBool(), false);
}

static QStringList g_cacheMisses;
static QtMessageHandler g_previousHandler = nullptr;

// Cache messages stop here and are not passed on. Those about qrc:/Controls/ are recorded; the
// test's own small documents are not compiled ahead either, and their reports are ignored.
static void recordCacheMisses(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (qstrcmp(context.category, "qt.qml.diskcache") == 0) {
        if (msg.contains(QLatin1String("qrc:/Controls/")))
            g_cacheMisses << msg;
        return;
    }
    g_previousHandler(type, context, msg);
}

void TestPlugin::documentsAreCompiledAheadOfTime()
{
    // The type loader reports every document it cannot take from a compiled unit.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.diskcache.debug=true"));
    g_previousHandler = qInstallMessageHandler(recordCacheMisses);
    {
        // A fresh engine has its own type loader, so documents that earlier tests used are looked
        // up again. The block ends its life while the handler is still installed.
        QQmlEngine engine;
        engine.addImportPath(KOREL_QML_DIR);
        for (const char *name : kTypeNames) {
            QScopedPointer<QObject> o(create(engine, QByteArray("import Korel 1.0\n") + name + " {}\n"));
            QVERIFY(o);
        }
        // KTheme is not in kTypeNames, and a singleton is created on use, so it takes a document
        // that reads from it.
        QScopedPointer<QObject> theme(create(engine,
            "import QtQuick 2.12\nimport Korel 1.0\nQtObject { property color c: KTheme.color_primary }"));
        QVERIFY(theme);
    }
    // Restored before the verdict, so that a failure here leaves the next tests with the usual
    // message handling.
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(g_cacheMisses.isEmpty(), qPrintable(g_cacheMisses.join('\n')));
}

void TestPlugin::moduleDirectoryDescribesEveryType()
{
    // What qmllint, qmlls and Qt Creator read: every type with its document,
    // the typeinfo file and the modules the documents build on, all beside
    // the qmldir.
    const QDir module(QStringLiteral(KOREL_QML_DIR "/Korel"));
    QFile qmldir(module.filePath("qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
    // Split into whole lines, so an entry has to match exactly. Additional lines and a different
    // order are accepted.
    const QStringList lines = QString::fromUtf8(qmldir.readAll()).split('\n');

    QStringList expected;
    for (const char *name : kTypeNames)
        expected << QStringLiteral("%1 1.0 %1.qml").arg(QLatin1String(name));
    expected << "singleton KTheme 1.0 KTheme.qml" << "typeinfo Korel.qmltypes"
             << "depends QtQuick" << "depends QtQuick.Controls" << "plugin Korel";
    for (const QString &line : std::as_const(expected)) {
        QVERIFY2(lines.contains(line), qPrintable(line));
        // The last word of an entry is its file, if it has one: KTheme.qml in the singleton line
        // is looked up on disk, while QtQuick in a depends line has no such ending and is skipped.
        const QString file = line.section(' ', -1);
        if (file.endsWith(".qml") || file.endsWith(".qmltypes"))
            QVERIFY2(module.exists(file), qPrintable(file));
    }
    QFile typeinfo(module.filePath("Korel.qmltypes"));
    QVERIFY(typeinfo.open(QIODevice::ReadOnly));
    QVERIFY(typeinfo.readAll().contains("Module {"));
}

// Two documents in the copy are replaced by ones that are easy to tell apart from the plugin's: a
// KButton with a fromDisk property and a KTheme whose primary colour is red. An engine that sees
// just the copy must show neither.
void TestPlugin::documentsOnDiskAreNotUsed()
{
    // A copy of the module whose documents on disk say something else: the
    // engine must still build the plugin's compiled qrc:/Controls/ types.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir source(QStringLiteral(KOREL_QML_DIR "/Korel"));
    QVERIFY(QDir(dir.path()).mkdir("Korel"));
    const QDir copy(dir.filePath("Korel"));
    const QString library = QFileInfo(QStringLiteral(KOREL_PLUGIN_FILE)).fileName();
    for (const QString &file : source.entryList(QDir::Files)) {
        // The same library, not a second copy of it, serves the copied module.
        const bool ok = file == library ? QFile::link(source.filePath(file), copy.filePath(file))
                                        : QFile::copy(source.filePath(file), copy.filePath(file));
        QVERIFY2(ok, qPrintable(file));
    }
    // Returns false on a failed open or a short write, so that a document left unchanged cannot
    // make the test pass.
    auto overwrite = [&](const char *file, const QByteArray &text) {
        QFile f(copy.filePath(file));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    };
    QVERIFY(overwrite("KButton.qml", "import QtQuick\nItem { property bool fromDisk: true }\n"));
    QVERIFY(overwrite("KTheme.qml", "pragma Singleton\nimport QtQuick\n"
                                    "QtObject { property color color_primary: \"red\" }\n"));

    // Set after the copy is prepared, so it covers loading the module and the checks that follow.
    QTest::failOnWarning(QRegularExpression(".?"));
    {
        QQmlEngine engine;
        engine.addImportPath(dir.path());
        QScopedPointer<QObject> o(create(engine,
            "import QtQuick 2.12\nimport Korel 1.0\n"
            "Item { property Item button: KButton {}\n"
            "       property color c: KTheme.color_primary }"));
        QVERIFY(o);
        auto *button = o->property("button").value<QObject *>();
        QVERIFY(button);
        // An unknown property reads as an invalid QVariant. The check for kbuttonType below is the
        // counterpart: it shows that the button is the plugin's and not just some item without the
        // marker.
        QVERIFY(!button->property("fromDisk").isValid());
        QVERIFY(button->property("kbuttonType").isValid());
        QCOMPARE(o->property("c").value<QColor>(), QColor("#409EFF"));
    }

    // One type per name under the module's URI, each from its qrc:/Controls/
    // document, and none made from a file of the import directory.
    QStringList names;
    for (const char *name : kTypeNames)
        names << QLatin1String(name);
    names << "KTheme";
    QHash<QString, int> seen;
    const QString copyUrl = QUrl::fromLocalFile(copy.path()).toString();
    // Walks the types of the whole process, including those an earlier test registered under
    // KorelElsewhere, hence the filter on the module name.
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        const QString url = type.sourceUrl().toString();
        // Stands before the filter, so a type made from the copied directory fails whatever module
        // it claims to be in.
        QVERIFY2(!url.startsWith(copyUrl), qPrintable(url));
        if (type.module() != QLatin1String("Korel") || !names.contains(type.elementName()))
            continue;
        ++seen[type.elementName()];
        QCOMPARE(url, "qrc:/Controls/" + type.elementName() + ".qml");
    }
    // A count of 0 means the name was not registered under Korel, and 2 that it was registered
    // twice, for instance by the plugin and again from a qmldir.
    for (const QString &name : std::as_const(names))
        QVERIFY2(seen.value(name) == 1, qPrintable(name + ": " + QString::number(seen.value(name))));
}

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
