#pragma once

#include <QWidget>

class QVBoxLayout;

// A card with a heading row (an icon in the link colour, a semibold title) over its contents.
class DetailsCard final : public QWidget {
public:
    DetailsCard(const QString &icon, const QString &key, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QVBoxLayout *body() const { return lines; }

private:
    class Heading;
    Heading *heading;
    QVBoxLayout *lines;
};
