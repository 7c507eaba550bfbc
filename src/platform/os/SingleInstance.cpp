/*
 * Lets one process per name and folder hold a lock file, and carries a short "activate" message
 * from later copies to it over a local socket. acquire decides who is primary and, on losing,
 * sends the message itself; listen works only after acquire has succeeded. The lock, not the
 * socket, settles ownership, so a socket file left behind never blocks a start.
 */
#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace fendle {

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent), name_(name), folder_(folder.isEmpty() ? QDir::tempPath() : folder)
{
}

SingleInstance::~SingleInstance()
{
    // The body runs before lock_ is destroyed, so listening ends while the lock is still held and
    // a successor cannot meet this copy's live socket.
    if (server_) server_->close();
}

QString SingleInstance::serverName(const QString& name, const QString& folder)
{
    // A full path keeps tests apart; the hash keeps the socket path short and ASCII.
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    const QByteArray h = QCryptographicHash::hash((base + u'/' + name).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return base + QStringLiteral("/fendle-") + QString::fromLatin1(h) + QStringLiteral(".sock");
}

bool SingleInstance::acquire()
{
    if (primary_) return true;
    const QString lockPath = folder_ + u'/' + QStringLiteral("fendle-") +
                             QString::fromLatin1(QCryptographicHash::hash((folder_ + u'/' + name_).toUtf8(),
                                                                          QCryptographicHash::Sha1)
                                                     .toHex()
                                                     .left(16)) +
                             QStringLiteral(".lock");
    lock_ = std::make_unique<QLockFile>(lockPath);
    lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale
    // A wait of 0 makes the try return at once, so a second copy is not held up here.
    if (lock_->tryLock(0)) {
        primary_ = true;
        return true;
    }
    lock_.reset();
    notifyRunning(name_, folder_);
    return false;
}

bool SingleInstance::listen()
{
    // Without the lock, the removal below could take away the socket of the copy that is running.
    if (!primary_) return false;
    if (server_) return true;
    const QString path = serverName(name_, folder_);
    QLocalServer::removeServer(path);  // a socket left by a crashed copy; we hold the lock
    server_ = new QLocalServer(this);
    if (!server_->listen(path)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                const QByteArray msg = s->readAll();
                if (msg.startsWith("activate")) Q_EMIT activateRequested();
                s->disconnectFromServer();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

bool SingleInstance::notifyRunning(const QString& name, const QString& folder)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(name, folder));
    // Each wait blocks the calling thread for at most half a second.
    if (!socket.waitForConnected(500)) return false;
    socket.write("activate\n");
    socket.flush();
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

}  // namespace fendle
