#pragma once
// One running copy per name. The first copy holds a lock file and listens on
// a local socket; a later copy finds the lock taken, asks the running copy to
// come forward through the socket (when it listens already) and gives up.
// A lock left by a crashed copy is taken over (the lock records its process).

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace fendle {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and socket live (default: the system's temp folder).
    explicit SingleInstance(const QString& name, const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running copy. False when another copy
    // runs; that copy was asked to come forward if it was ready to listen.
    bool acquire();
    bool isPrimary() const { return primary_; }

    // The running copy starts listening once it has a window to bring forward.
    bool listen();

    // Asks a running copy to come forward; false when none answered.
    static bool notifyRunning(const QString& name, const QString& folder = QString());

Q_SIGNALS:
    void activateRequested();

private:
    static QString serverName(const QString& name, const QString& folder);

    QString name_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool primary_ = false;
};

}  // namespace fendle
