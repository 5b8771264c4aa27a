#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

#include <memory>

class QLabel;
class QMovie;

// Fills a message box with one animated picture scaled to the content's size.
// It asks nothing and emits nothing.
class MessageBoxWidget6 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget6(QWidget* parent = nullptr);
    ~MessageBoxWidget6() override;

    MessageBoxWidget6& setFont(const QFont& font);
    MessageBoxWidget6& setLanguage(const QString& language);
    // Replaces the movie (the old one is stopped and deleted); the new one
    // does not run until setMoviePlaying(true) and is scaled at the next resize.
    MessageBoxWidget6& setMovieFile(const QString& path);
    MessageBoxWidget6& setMoviePlaying(bool playing);
    QMovie* movie() const { return mMovie.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mLabelMovie;
    std::unique_ptr<QMovie> mMovie;
    QString mLanguage = "English";
};
