/*
 * Shows one QMovie inside a label. The widget owns the movie through a unique_ptr and the label
 * only points at it, so each path that drops the movie first stops it and detaches it from the
 * label.
 */
#include "widgets/messageboxes/MessageBoxWidget6.h"

#include <QLabel>
#include <QMovie>

MessageBoxWidget6::MessageBoxWidget6(QWidget* parent) : MessageBoxContent(parent)
{
    setMinimumSize(30, 20);
    mLabelMovie = child<QLabel>("labelMovie", QString(), false);
    outerGrid("gridLayout", {{mLabelMovie, 1}});
    finishForm();
    setLanguage("English");
}

MessageBoxWidget6::~MessageBoxWidget6()
{
    if (mMovie)
        mMovie->stop();
    // Detaches the label before the unique_ptr deletes the movie, so the label is never left
    // pointing at a deleted movie.
    mLabelMovie->setMovie(nullptr);
}

MessageBoxWidget6& MessageBoxWidget6::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget6& MessageBoxWidget6::setLanguage(const QString& language)
{
    mLanguage = language;
    return *this;
}

MessageBoxWidget6& MessageBoxWidget6::setMovieFile(const QString& path)
{
    if (mMovie) {
        mMovie->stop();
        mLabelMovie->setMovie(nullptr);
        mMovie.reset();
    }
    mMovie = std::make_unique<QMovie>(path);
    mLabelMovie->setMovie(mMovie.get());
    return *this;
}

MessageBoxWidget6& MessageBoxWidget6::setMoviePlaying(bool playing)
{
    // Without a movie file this does nothing.
    if (!mMovie)
        return *this;
    if (playing)
        mMovie->start();
    else
        mMovie->stop();
    return *this;
}

void MessageBoxWidget6::resizeEvent(QResizeEvent*)
{
    if (mMovie)
        mMovie->setScaledSize(size());
}
