// The graph's files: measured and target curves read in, EQ files imported
// into the software set, and the shown channel written out as an EQ text
// file or a response table.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/engine/EqFileExport.h"
#include "peq/engine/EqFileImport.h"
#include "peq/engine/FrequencyResponseFile.h"

#include <QFileInfo>

// Shared by the source and target loads. A failed read leaves points, name and generation
// untouched. On success the points are replaced, only the file name without its directory is kept,
// and the generation is bumped so cached visuals rebuild. Clipping is recomputed only for the
// source curve.
bool EQGraphWidget::loadCurveFile(const QString& path, EQCurveCalculator::CurvePoints& points, QString& fileName,
                                  quint64& generation, bool isSource)
{
    EQCurveCalculator::CurvePoints read;
    if (!readFrequencyResponseFile(path, read)) {
        return false;
    }
    points = read;
    fileName = QFileInfo(path).fileName();
    ++generation;
    invalidateBandVisuals();
    if (isSource) {
        updateClippingState();
    }
    update();
    return true;
}

bool EQGraphWidget::loadSourceCurve(const QString& path)
{
    return loadCurveFile(path, sourcePoints, sourceFileName, sourceGeneration, true);
}

bool EQGraphWidget::loadTargetCurve(const QString& path)
{
    return loadCurveFile(path, targetPoints, targetFileName, targetGeneration, false);
}

bool EQGraphWidget::parseEqFile(const QString& path, EqSet& out) const
{
    return importEqFile(path, out);
}

// The imported channels are copied into the software set as the channel mode selects, then that
// set is activated with index -1. A failed import leaves softwareEq unchanged.
bool EQGraphWidget::importEqToSoftware(const QString& path)
{
    EqSet imported;
    if (!importEqFile(path, imported)) {
        return false;
    }
    copyChannelsByMode(softwareEq, imported, channelMode);
    activateEqSet(&softwareEq, -1);
    return true;
}

// Both writers export the shown set as the current channel mode selects.
bool EQGraphWidget::saveEqFile(const QString& path) const
{
    return writeTextFile(path, eqFileText(*shownEq, channelMode));
}

bool EQGraphWidget::saveResponseCurve(const QString& path) const
{
    return writeTextFile(path, responseCsvText(*shownEq, channelMode));
}
