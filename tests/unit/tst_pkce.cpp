/*
 * Checks hashes, challenges and random texts against known answers or known shapes. Qt Test pairs
 * a slot with the one of the same name ending in _data, runs it once per row and fetches the
 * columns by name. An S256 challenge is a SHA-256 digest in another notation, so a broken hash
 * would show in the digest rows as well.
 */
#include "core/auth/pkce.h"
#include "core/auth/sha256.h"
#include "test_main.h"

#include <QRegularExpression>

class PkceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sha256MatchesTheStandardsVectors_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("448 bits") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                  << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("a million a") << QByteArray(1'000'000, 'a')
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
        // 55 and 56 bytes sit on either side of the one-block padding limit.
        QTest::newRow("55 bytes") << QByteArray(55, 'x')
                                  << QByteArray("d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072");
        // The padding adds a marker byte and an 8-byte length: 55 + 9 = 64 fills one block, 56 + 9
        // = 65 needs a second.
        QTest::newRow("56 bytes") << QByteArray(56, 'x')
                                  << QByteArray("04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e");
    }
    void sha256MatchesTheStandardsVectors()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digest);
        QCOMPARE(sha256(message).toHex(), digest);
    }

    void challengeIsTheS256TransformOfTheVerifier()
    {
        // S256 is the SHA-256 of the verifier's characters in unpadded base64url, so 32 bytes
        // become 43 characters.
        const QString challenge = pkceChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"));
        QCOMPARE(challenge, QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void randomTextsAreBase64UrlWithoutPadding_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("characters");
        QTest::newRow("verifier") << 48 << 64;
        QTest::newRow("state") << 24 << 32;
        // Nine bytes give 12 characters and the tenth gives 2, with the two "=" left out.
        QTest::newRow("padded length") << 10 << 14;
    }
    void randomTextsAreBase64UrlWithoutPadding()
    {
        QFETCH(int, bytes);
        QFETCH(int, characters);
        static const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_-]*$"));
        const QString first = secureRandomBase64Url(bytes);
        QCOMPARE(first.size(), characters);
        QVERIFY(alphabet.match(first).hasMatch());
        // Even the shortest row draws 80 random bits, so two equal texts mean a broken source, not
        // chance.
        QVERIFY(first != secureRandomBase64Url(bytes));
    }
};

TOLLORA_TEST_MAIN(PkceTest)
#include "tst_pkce.moc"
