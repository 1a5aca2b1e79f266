// Every recorded action worded in both languages, from the cases of each family (one JSON file a
// family, each case {name, action, data, old, new, subject, names, summary, en, bn}), by the one
// entry that asks the families in turn. The clock stands at 2026-12-15 10:00 in India's zone, so
// dates outside 2026 gain their year and times with a zone read in Indian time.

#include "fake_clock.h"
#include "features/activity/sentences/activity_sentence.h"
#include "test_languages.h"
#include "test_main.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject &sentenceCase, const QString &key)
{
    const QJsonValue value = sentenceCase.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

QHash<QString, QString> namesOf(const QJsonObject &sentenceCase)
{
    QHash<QString, QString> names;
    const QJsonObject map = sentenceCase.value(u"names"_s).toObject();
    for (auto it = map.begin(); it != map.end(); ++it)
        names.insert(it.key(), it.value().toString());
    return names;
}

} // namespace

class ActivitySentencesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> clock;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        clock = std::make_unique<FakeClock>();
    }
    void eachCaseReadsInBothLanguages_data()
    {
        QTest::addColumn<QJsonObject>("sentenceCase");
        const QDir folder(TestPaths::sentenceCases());
        const QStringList files = folder.entryList({ u"*.json"_s }, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonParseError error;
            const QJsonArray cases = QJsonDocument::fromJson(file.readAll(), &error).array();
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(name + u": "_s + error.errorString()));
            for (const QJsonValue &value : cases) {
                const QJsonObject sentenceCase = value.toObject();
                QTest::newRow(qPrintable(name + u": "_s + sentenceCase.value(u"name"_s).toString())) << sentenceCase;
            }
        }
    }
    void eachCaseReadsInBothLanguages()
    {
        QFETCH(QJsonObject, sentenceCase);
        const QJsonValue data = sentenceCase.value(u"data"_s);
        const auto said = [&](const Ctx &ctx) {
            return activitySentence(ctx, sentenceCase.value(u"action"_s).toString(),
                data.isObject() ? std::optional(data.toObject()) : std::nullopt, namesOf(sentenceCase),
                textOf(sentenceCase, u"new"_s), textOf(sentenceCase, u"old"_s), textOf(sentenceCase, u"subject"_s),
                sentenceCase.value(u"summary"_s).toString());
        };
        QCOMPARE(said(english), sentenceCase.value(u"en"_s).toString());
        QCOMPARE(said(bengali), sentenceCase.value(u"bn"_s).toString());
    }
};

TOLLORA_TEST_MAIN(ActivitySentencesTest)
#include "tst_activity_sentences.moc"
