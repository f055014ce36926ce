#include "platform/Logger.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

// Addresses, queries and messages of pages reach the log; none of them may start a line of its own there.
TEST(Logger, WhatComesFromOutsideStaysOnItsOwnLine)
{
    const LogCapture log;
    Logger("Test").warn("Refused to open", QString("http://a.example/\nBrelo: a forged line"), "\r\t",
                        QString("x\u2028y\u007f"), 7);
    EXPECT_EQ(log.text(), "Refused to open http://a.example/\\u000aBrelo: a forged line \\u000d\\u0009 "
                          "x\\u2028y\\u007f 7\n");
}
