// The lock file that marks the running copy and the local socket that receives files.
#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>

namespace ledgora {
namespace {

constexpr int kConnectMilliseconds = 2000;

QString FolderOrRuntime(const QString& folder) {
    if (!folder.isEmpty()) {
        return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QString name)
    : socketPath_(QDir(FolderOrRuntime(folder)).filePath(name)),
      lock_(QDir(FolderOrRuntime(folder)).filePath(name + ".lock")) {
    // A running copy keeps its lock however long it runs; only a dead owner frees it.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
    }
}

SingleInstance::Outcome SingleInstance::Start(const std::optional<QString>& file) {
    if (lock_.tryLock(0)) {
        Listen();
        return Outcome::First;
    }
    if (file && Forward(*file)) {
        return Outcome::Forwarded;
    }
    return Outcome::AlreadyRunning;
}

bool SingleInstance::Forward(const QString& file) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kConnectMilliseconds)) {
        return false;
    }
    socket.write(file.toUtf8() + '\n');
    bool written = socket.waitForBytesWritten(kConnectMilliseconds);
    socket.disconnectFromServer();
    return written;
}

void SingleInstance::Listen() {
    // The lock is ours, so a socket left behind by a crashed copy can go.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::Accept);
    server_->listen(socketPath_);
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFiles(*socket); });
        ReadFiles(*socket);
    }
}

// One path per line, UTF-8. Every line is read before any is opened: opening may show a
// message box, whose event loop may delete the finished connection.
void SingleInstance::ReadFiles(QLocalSocket& socket) {
    QStringList paths;
    while (socket.canReadLine()) {
        QString path = QString::fromUtf8(socket.readLine()).chopped(1);
        if (!path.isEmpty()) {
            paths << path;
        }
    }
    for (const QString& path : paths) {
        emit FileReceived(path);
    }
}

}  // namespace ledgora
