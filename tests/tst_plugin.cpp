#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtTest>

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
    void resourcesResolveAtLoad();
    void instanceIsSharedAndRenewed();
    void metadata();
    void registersUnderTheEnginesUri();
    void everyTypeIsCreatable_data();
    void everyTypeIsCreatable();
    void utilIsNotReachable();
    void documentsAreCompiledAheadOfTime();

private:
    QObject *create(QQmlEngine &engine, const QByteArray &qml);
};

using InstanceFunction = QObject *(*)();

void TestPlugin::resourcesResolveAtLoad()
{
    QVERIFY(!QFile::exists(":/Controls/KTheme.qml"));
    QLibrary lib(KOREL_PLUGIN_FILE);
    QVERIFY2(lib.load(), qPrintable(lib.errorString()));
    // Loading alone registers the resources: no entry point has been called yet.
    for (const char *path : {":/Controls/KTheme.qml", ":/Controls/KButton.qml",
                             ":/Controls/Icons/check.svg", ":/Controls/Icons/menu.svg"})
        QVERIFY2(QFile::exists(path), path);

    QFile qmldir(":/Controls/qmldir");
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    QCOMPARE(qmldir.readAll().trimmed(), QByteArray("singleton KTheme 1.0 KTheme.qml"));

    QFile icon(":/Controls/Icons/close.svg");
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QVERIFY(icon.readAll().contains(
        "d=\"M19,6.41L17.59,5L12,10.59L6.41,5L5,6.41L10.59,12L5,17.59L6.41,19L12,13.41L17.59,"
        "19L19,17.59L13.41,12L19,6.41Z\""));
}

void TestPlugin::instanceIsSharedAndRenewed()
{
    QLibrary lib(KOREL_PLUGIN_FILE);
    QVERIFY(lib.load());
    auto instance = reinterpret_cast<InstanceFunction>(lib.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QVERIFY(lib.resolve("qt_plugin_query_metadata_v2"));

    QPointer<QObject> first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first.data());
    QCOMPARE(first->metaObject()->className(), "KorelPlugin");
    QVERIFY(qobject_cast<QQmlExtensionPlugin *>(first.data()));

    delete first.data();
    QVERIFY(first.isNull());
    QPointer<QObject> second = instance();
    QVERIFY(second);
    QCOMPARE(second->metaObject()->className(), "KorelPlugin");
    QCOMPARE(instance(), second.data());
}

void TestPlugin::metadata()
{
    QPluginLoader loader(KOREL_PLUGIN_FILE);
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface/1.0"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("KorelPlugin"));
    QVERIFY(meta.value("MetaData").toObject().isEmpty());
}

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
    QTest::failOnWarning(QRegularExpression(".?"));
    plugin->registerTypes("KorelElsewhere");

    QQmlEngine engine;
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
    QVERIFY(asType.isError());

    QScopedPointer<QObject> o(create(engine,
        "import QtQml 2.12\nimport Korel 1.0\n"
        "QtObject { property bool seen: typeof KUtil !== 'undefined' || typeof Korel !== 'undefined' }"));
    QVERIFY(o);
    QCOMPARE(o->property("seen").toBool(), false);
}

static QStringList g_cacheMisses;
static QtMessageHandler g_previousHandler = nullptr;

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
        QQmlEngine engine;
        engine.addImportPath(KOREL_QML_DIR);
        for (const char *name : kTypeNames) {
            QScopedPointer<QObject> o(create(engine, QByteArray("import Korel 1.0\n") + name + " {}\n"));
            QVERIFY(o);
        }
        QScopedPointer<QObject> theme(create(engine,
            "import QtQuick 2.12\nimport Korel 1.0\nQtObject { property color c: KTheme.color_primary }"));
        QVERIFY(theme);
    }
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(g_cacheMisses.isEmpty(), qPrintable(g_cacheMisses.join('\n')));
}

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
