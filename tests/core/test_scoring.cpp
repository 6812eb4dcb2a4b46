#include "core/scoring.h"

#include <QtTest>

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
