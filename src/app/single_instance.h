// Keeps a second copy of the program from running and hands its file to the first copy.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QLocalSocket;

namespace ledgora {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,           // this copy runs and listens for files
        Forwarded,       // another copy runs and has been given the file
        AlreadyRunning,  // another copy runs; nothing could be handed to it
    };

    // The lock and the socket live in the folder (the user's private runtime folder when
    // empty), so that only the same user's copies see each other.
    explicit SingleInstance(QString folder = {}, QString name = QStringLiteral("WinLedgora"));
    ~SingleInstance() override;

    Outcome Start(const std::optional<QString>& file);

signals:
    // A later copy asked this one to open the file.
    void FileReceived(const QString& path);

private:
    bool Forward(const QString& file) const;
    void Listen();
    void Accept();
    void ReadFiles(QLocalSocket& socket);

    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace ledgora
