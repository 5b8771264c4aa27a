// Test helper: loads the scriptable TL-USBDFU library through the program's
// loader and reaches its TLDFUSIM_ control functions.
#pragma once

#include "TestPaths.h"
#include "connect/TLDfuApi.h"
#include "platform/tlusbdfu/tlusbdfusim.h"

#include <QString>
#include <QtTest>

#include <dlfcn.h>

class DfuSimulatorControl
{
public:
    static QString scriptedPath() { return QStringLiteral(ZQ_BINARY_DIR "/tests/dfu/libtlusbdfuapi_scripted.so"); }
    static QString noLoggingPath() { return QStringLiteral(ZQ_BINARY_DIR "/tests/dfu/libtlusbdfuapi_nologging.so"); }

    // Opens the scriptable library (kept open for the whole test) without loading it into the loader.
    DfuSimulatorControl()
    {
        mHandle = dlopen(scriptedPath().toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
        if (mHandle == nullptr) {
            qFatal("cannot open %s: %s", qPrintable(scriptedPath()), dlerror());
        }
        reset = symbol<PFN_TLDFUSIM_Reset>("TLDFUSIM_Reset");
        setApiVersion = symbol<PFN_TLDFUSIM_SetApiVersion>("TLDFUSIM_SetApiVersion");
        addUnit = symbol<PFN_TLDFUSIM_AddUnit>("TLDFUSIM_AddUnit");
        setFailure = symbol<PFN_TLDFUSIM_SetFailure>("TLDFUSIM_SetFailure");
        setRebootDisconnects = symbol<PFN_TLDFUSIM_SetRebootDisconnects>("TLDFUSIM_SetRebootDisconnects");
        setUpgradeStatus = symbol<PFN_TLDFUSIM_SetUpgradeStatus>("TLDFUSIM_SetUpgradeStatus");
        statusCallCount = symbol<PFN_TLDFUSIM_StatusCallCount>("TLDFUSIM_StatusCallCount");
        openHandleCount = symbol<PFN_TLDFUSIM_OpenHandleCount>("TLDFUSIM_OpenHandleCount");
        mCallLog = symbol<PFN_TLDFUSIM_CallLog>("TLDFUSIM_CallLog");
    }
    ~DfuSimulatorControl() { dlclose(mHandle); }

    // Loads the scriptable library into the program's loader, version check on.
    static uint32_t load() { return TLDfuApi::Instance().LoadByName(scriptedPath().toUtf8().constData(), true, 1, 17); }

    // The calls made so far, one a line ("RebootDevice(2)").
    QStringList callLog() const
    {
        QByteArray buffer(int(mCallLog(nullptr, 0)) + 1, '\0');
        mCallLog(buffer.data(), uint32_t(buffer.size()));
        return QString::fromUtf8(buffer.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    PFN_TLDFUSIM_Reset reset;
    PFN_TLDFUSIM_SetApiVersion setApiVersion;
    PFN_TLDFUSIM_AddUnit addUnit;
    PFN_TLDFUSIM_SetFailure setFailure;
    PFN_TLDFUSIM_SetRebootDisconnects setRebootDisconnects;
    PFN_TLDFUSIM_SetUpgradeStatus setUpgradeStatus;
    PFN_TLDFUSIM_StatusCallCount statusCallCount;
    PFN_TLDFUSIM_OpenHandleCount openHandleCount;

private:
    template <typename T> T symbol(const char* name)
    {
        auto pointer = reinterpret_cast<T>(dlsym(mHandle, name));
        if (pointer == nullptr) {
            qFatal("missing %s", name);
        }
        return pointer;
    }

    void* mHandle = nullptr;
    PFN_TLDFUSIM_CallLog mCallLog;
};
