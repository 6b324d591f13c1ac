// The printing layer's own messages.
#pragma once

// The backslash carries the macro onto the next line, and "\n\n" puts a blank line between the
// missing-printer finding and the request to set one up.
#define AFX_PRINT_NO_PRINTER_TEXT                                                                          \
    "Es ist kein Drucker eingerichtet.\n\nBitte richten Sie einen Drucker ein und versuchen Sie es erneut."
// Kept apart from the end text, so the message tells whether the job failed to start or failed to
// end.
#define AFX_PRINT_FAILED_TO_START_TEXT "Der Druckauftrag konnte nicht gestartet werden."
#define AFX_PRINT_FAILED_TO_END_TEXT "Der Druckauftrag konnte nicht abgeschlossen werden."
