#include "census.h"

#include <QObject>
#include <QRegularExpression>
#include <QThread>

#include <private/qhooks_p.h>

namespace bench::census {
namespace {
bool on = false;
Qt::HANDLE mainThread = nullptr;
QSet<QObject *> live;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void added(QObject *o)
{
    if (on && QThread::currentThreadId() == mainThread)
        live.insert(o);
    if (previousAdd)
        previousAdd(o);
}

void removed(QObject *o)
{
    if (on && QThread::currentThreadId() == mainThread)
        live.remove(o);
    if (previousRemove)
        previousRemove(o);
}
} // namespace

void install()
{
    if (mainThread)
        return;
    mainThread = QThread::currentThreadId();
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

void uninstall()
{
    if (!mainThread)
        return;
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(previousAdd);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(previousRemove);
    mainThread = nullptr;
    on = false;
}

void start()
{
    live.clear();
    on = true;
}

QSet<QObject *> stop()
{
    on = false;
    QSet<QObject *> result;
    result.swap(live);
    return result;
}

const QSet<QObject *> &alive()
{
    return live;
}

QString typeName(const QObject *o)
{
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    QString name = QString::fromLatin1(o->metaObject()->className());
    name.remove(suffix);
    return name;
}

} // namespace bench::census
