#pragma once
// The syntax of a PDF file: numbered objects, streams, the cross-reference table and the trailer.
// What the objects say (pages, images) is the caller's.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Paper {

class PdfBuilder {
public:
    PdfBuilder();

    // A number for an object written later, so objects can refer to each other.
    int reserve();
    void object(int id, const QByteArray &body);
    // A stream object: `entries` go into its dictionary beside its length.
    void stream(int id, const QByteArray &entries, const QByteArray &data);
    // The whole file, its catalogue `root` and its information `info`.
    QByteArray finish(int root, int info);

    static QByteArray reference(int id) { return QByteArray::number(id) + " 0 R"; }
    static QByteArray number(double value);
    // A text string: UTF-16 with its byte-order mark, in hex, so any title is written as it is.
    static QByteArray text(const QString &value);

private:
    QByteArray m_bytes;
    QList<qsizetype> m_offsets; // by object number − 1; -1 while only reserved
};

} // namespace Paper
