// The save bar's holder: when it tells its listeners, and that a publish lands after the frame.

#include "features/setup/details/save_bar.h"
#include "test_main.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

class SaveBarHolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theHolderTellsOnlyWhenTheBarAppearsGoesOrChangesItsBusyLook()
    {
        SaveBarHolder holder;
        QSignalSpy told(&holder, &SaveBarHolder::changed);
        holder.set(std::nullopt);
        QCOMPARE(told.size(), 0);
        int saves = 0;
        holder.set(SaveBarModel { .onSave = [&saves] { ++saves; } });
        QCOMPARE(told.size(), 1);
        holder.set(SaveBarModel { .onSave = [] {} });
        QCOMPARE(told.size(), 1);
        holder.value()->onSave();
        QCOMPARE(saves, 1);
        holder.set(SaveBarModel { .busy = true });
        QCOMPARE(told.size(), 2);
        holder.set(std::nullopt);
        QCOMPARE(told.size(), 3);
    }

    void aPublishLandsAfterTheFrame()
    {
        SaveBarHolder holder;
        QSignalSpy told(&holder, &SaveBarHolder::changed);
        holder.publish(SaveBarModel {});
        QVERIFY(!holder.value());
        QTRY_VERIFY(holder.value());
        holder.publish(SaveBarModel {});
        holder.publish(std::nullopt);
        QTRY_VERIFY(!holder.value());
        QCOMPARE(told.size(), 2);
    }
};

TOLLORA_TEST_MAIN(SaveBarHolderTest)
#include "tst_details_form.moc"
