#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// One tile of the run screen: a coloured frame with the entry's name as its caption and the entry's
// picture inside, drawn at whatever size it is given.
class RunTile : public QWidget {
    Q_OBJECT
public:
    RunTile(int index, QWidget* parent);

    int index() const { return m_index; }
    QLabel* picture() const { return m_picture; }

    // The caption form of the name: every "&" doubled, shown as one.
    void setCaption(const QString& captionForm);
    QString caption() const { return m_caption; }
    void setCaptionPointSize(int points);
    void setColours(const QColor& back, const QColor& caption);
    QColor backColour() const { return m_back; }
    QColor captionColour() const { return m_fore; }
    void setPicture(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
    QString m_caption;
    QString m_shownCaption;
    QColor m_back{205, 205, 205};
    QColor m_fore{Qt::black};
    QLabel* m_picture;
};
