// The lock file that marks the running copy and the local socket that receives files.
#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>

namespace ledgora {
namespace {

constexpr int kConnectMilliseconds = 2000;
// Each path ends with a NUL byte, the one byte no path can hold.
constexpr char kPathEnd = '\0';
// The bytes of a connection read so far after its last whole path.
constexpr char kPendingProperty[] = "ledgoraPendingPath";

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
    // Absolute, because the running copy resolves paths against its own folder.
    socket.write(QFile::encodeName(QFileInfo(file).absoluteFilePath()) + kPathEnd);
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

// Absolute paths, each ended by a NUL byte, so that a path may hold any other byte (a line
// feed among them). Every path is read before any is opened: opening may show a message box,
// whose event loop may delete the finished connection.
void SingleInstance::ReadFiles(QLocalSocket& socket) {
    QByteArray pending = socket.property(kPendingProperty).toByteArray() + socket.readAll();
    QStringList paths;
    qsizetype end = 0;
    while ((end = pending.indexOf(kPathEnd)) >= 0) {
        QString path = QFile::decodeName(pending.left(end));
        pending.remove(0, end + 1);
        if (QFileInfo(path).isAbsolute()) {
            paths << path;
        }
    }
    socket.setProperty(kPendingProperty, pending);
    for (const QString& path : paths) {
        emit FileReceived(path);
    }
}

}  // namespace ledgora
