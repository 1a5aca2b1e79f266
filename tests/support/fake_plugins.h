#pragma once
// Stand-ins for the six native plug-ins. Each records what it was asked and answers what the
// test set up.

#include "core/platform/platform_registry.h"

#include <QHash>
#include <QList>
#include <QUrl>

class FakeFileSelector final : public FileSelector {
public:
    QCoro::Task<std::optional<QString>> pickFile(FilePickOptions options) override;
    QCoro::Task<std::optional<QString>> saveFileName(FileSaveOptions options) override;

    std::optional<QString> answer; // what the next dialog gives
    QList<FilePickOptions> picks;
    QList<FileSaveOptions> saves;
};

class FakeSecureStorage final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<PlatformStatus> write(QString key, QString value) override;
    QCoro::Task<PlatformStatus> remove(QString key) override;

    QHash<QString, QString> values;
    bool broken = false; // like a machine without a keychain
    QStringList calls;   // "read key", "write key", "remove key"
};

class FakeThermalPrinter final : public ThermalPrinter {
public:
    QCoro::Task<QStringList> printers() override;
    QCoro::Task<RawPrintStatus> printRaw(QString printer, QByteArray bytes, QString jobName) override;

    struct Job {
        QString printer;
        QByteArray bytes;
        QString jobName;
    };
    QStringList names;
    RawPrintStatus answer; // what every job gives
    QList<Job> jobs;
};

class FakePrinting final : public Printing {
public:
    QCoro::Task<QStringList> printers() override;
    QCoro::Task<PrintResult> printPages(QList<QImage> pages, QPageLayout layout, QString jobName) override;

    struct Job {
        QList<QImage> pages;
        QPageLayout layout;
        QString jobName;
    };
    PrintOutcome outcome = PrintOutcome::Printed;
    QList<Job> jobs;
};

class FakeShare final : public Share {
public:
    QCoro::Task<ShareResult> shareText(QString text, QString subject) override;
    QCoro::Task<ShareResult> shareFile(QByteArray bytes, QString fileName, QString mimeType) override;

    struct File {
        QByteArray bytes;
        QString fileName;
        QString mimeType;
    };
    ShareOutcome fileOutcome = ShareOutcome::Saved;
    QStringList texts;
    QList<File> files;
};

class FakeUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(QString scheme) override;
    QCoro::Task<bool> open(QUrl url) override;

    QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("tel")};
    bool opens = true;
    QList<QUrl> opened;
};

// A registry with every fake registered; the fakes stay reachable for assertions.
struct FakePlatform {
    FakePlatform();
    PlatformRegistry registry;
    FakeFileSelector *files;
    FakeSecureStorage *secureStorage;
    FakeThermalPrinter *thermalPrinter;
    FakePrinting *printing;
    FakeShare *share;
    FakeUrlLauncher *urlLauncher;
};
