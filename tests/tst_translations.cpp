// The built catalogues, loaded the ways an application loads them before the
// engine loads the documents: a QTranslator on the catalogue files, or
// Korel::installTranslator() with a locale, which takes the catalogue the
// library carries (English for a language Korel has none for). Every one of
// the eight ids is read where a user sees it: an integer and a string input
// row's tooltips, the colour picker's "more colours" button, the shared
// colour dialog's title, a notification's message for success and failure,
// and a property panel's filter placeholder and the undo text of its edit.
// Without a catalogue the ids themselves show.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTranslator>
#include <QtTest>

#include <koreltranslations.h>

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
};

void TestTranslations::texts_data()
{
    // A catalogue file's name, or "locale:" and the locale given to the one call.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("expected");
    // Order: range tip, not-empty tip, picker button, dialog title, success,
    // failure, panel filter, panel undo text.
    const QStringList ids{"Count ValueRange [1, 9]", "Name ValueNotNull ", "MoreColors",
                          "SelectColor", "SavingSuccess", "SavingFail", "PropertyFilter", "PropertyChange Count"};
    const QStringList english{"Count Value range [1, 9]", "Name Value must not be empty ", "More colours…",
                              "Select colour", "Saving succeeded", "Saving failed", "Filter", "Change Count"};
    const QStringList german{"Count Wertebereich [1, 9]", "Name Der Wert darf nicht leer sein ",
                             "Weitere Farben…", "Farbe wählen", "Saving erfolgreich", "Saving fehlgeschlagen",
                             "Filtern", "Count ändern"};
    QTest::newRow("none") << QString() << ids;
    QTest::newRow("en") << "korel_en" << english;
    QTest::newRow("de") << "korel_de" << german;
    QTest::newRow("call de_DE") << "locale:de_DE" << german;
    QTest::newRow("call de_AT") << "locale:de_AT" << german;
    QTest::newRow("call en_GB") << "locale:en_GB" << english;
    QTest::newRow("call fr_FR falls back to English") << "locale:fr_FR" << english;
}

void TestTranslations::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, expected);

    QTranslator file;
    QTranslator *translator = &file;
    if (catalogue.startsWith("locale:")) {
        translator = Korel::installTranslator(QLocale(catalogue.mid(7)));
        QVERIFY(translator);
    } else if (!catalogue.isEmpty()) {
        QVERIFY2(file.load(catalogue, QStringLiteral(KOREL_TRANSLATIONS_DIR)),
                 qPrintable(catalogue + " in " KOREL_TRANSLATIONS_DIR));
        QVERIFY(QCoreApplication::installTranslator(&file));
    }
    auto uninstall = qScopeGuard([&] {
        QCoreApplication::removeTranslator(translator);
        if (translator != &file)
            delete translator;
    });

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral(KOREL_QML_DIR));
    view.setSource(QUrl::fromLocalFile(QFINDTESTDATA("data/translated.qml")));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QObject *root = view.rootObject();

    QStringList seen;
    seen << root->findChild<QObject *>("range")->property("ktip").toString();
    seen << root->findChild<QObject *>("notNull")->property("ktip").toString();

    // The palette (and its button) is made when the user first opens the picker.
    auto *picker = root->findChild<QQuickItem *>("picker");
    QTest::mouseMove(&view, picker->mapToScene(QPointF(10, 10)).toPoint());
    QTest::mouseClick(&view, Qt::LeftButton, {}, picker->mapToScene(QPointF(10, 10)).toPoint());
    QString button;
    QTRY_VERIFY(!(button = [&] {
                     for (QObject *o : picker->findChildren<QObject *>())
                         if (QByteArray(o->metaObject()->className()).startsWith("KButtonText"))
                             return o->property("text").toString();
                     return QString();
                 }()).isEmpty());
    seen << button;

    seen << root->property("dialogTitle").toString();
    QObject *notify = root->findChild<QObject *>("notify");
    QMetaObject::invokeMethod(notify, "kopenErrorCode", Q_ARG(QVariant, 0), Q_ARG(QVariant, "Saving"));
    seen << notify->property("knotifyInfo").toString();
    QMetaObject::invokeMethod(notify, "kopenErrorCode", Q_ARG(QVariant, -1), Q_ARG(QVariant, "Saving"));
    seen << notify->property("knotifyInfo").toString();

    QObject *panel = root->findChild<QObject *>("panel");
    QObject *filter = nullptr;
    for (QObject *o : panel->findChildren<QObject *>())
        if (QByteArray(o->metaObject()->className()).startsWith("KTextBox"))
            filter = o;
    QVERIFY(filter);
    seen << filter->property("placeholderText").toString();
    // An edit of the panel's row, as its editor makes it.
    QObject *model = panel->property("model").value<QObject *>();
    bool written = false;
    QMetaObject::invokeMethod(model, "setValue", Q_RETURN_ARG(bool, written), Q_ARG(int, 0), Q_ARG(QVariant, 4),
                              Q_ARG(bool, false));
    QVERIFY(written);
    seen << panel->property("undoStack").value<QObject *>()->property("undoText").toString();

    QCOMPARE(seen, expected);
}

QTEST_MAIN(TestTranslations)

#include "tst_translations.moc"
