/*
 * Builds a PDF in one growing buffer, noting where each object starts so the closing table can
 * point to it. Callers reserve a number, write that object, and call finish once, last, since it
 * appends to the same buffer.
 */
#include "pdf_builder.h"

#include <stdexcept>

namespace Paper {

PdfBuilder::PdfBuilder()
    // The comment of high bytes tells readers the file is binary.
    : m_bytes("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")
{
}

int PdfBuilder::reserve()
{
    m_offsets.append(-1);
    return int(m_offsets.size());
}

void PdfBuilder::object(int id, const QByteArray &body)
{
    // Taken before appending, so it is the position of the object's first byte.
    m_offsets[id - 1] = m_bytes.size();
    m_bytes += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
}

void PdfBuilder::stream(int id, const QByteArray &entries, const QByteArray &data)
{
    object(id, "<< " + entries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream");
}

QByteArray PdfBuilder::finish(int root, int info)
{
    if (m_offsets.contains(-1))
        throw std::logic_error("a reserved PDF object was never written");
    const qsizetype table = m_bytes.size();
    m_bytes += "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, which the padding and the blank before the newline
    // ensure.
    for (const qsizetype offset : std::as_const(m_offsets))
        m_bytes += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    m_bytes += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " + reference(root) + " /Info "
        + reference(info) + " >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return m_bytes;
}

QByteArray PdfBuilder::number(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 4);
    // 12.5000 becomes 12.5, and 100.0000 stops at the point, keeping its whole zeros. A tiny
    // negative ends as "-0", written as 0.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

QByteArray PdfBuilder::text(const QString &value)
{
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : value) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

} // namespace Paper
