# Makes the web edition's help page from the program's help document, the one the
# desktop help window shows:
#
#   cmake -DSOURCE=<ajuda.html> -DSTYLE=<ajuda-web.css> -DOUTPUT=<page> -P make_help_page.cmake
#
# The document is kept as written; the page adds what a web page needs: an HTML5 charset
# declaration, the viewport of a phone, both colour schemes, the style beside it inlined,
# the site's icon, and a link to the game. A document whose head or body this cannot find
# stops the build rather than giving a page without them.

cmake_minimum_required(VERSION 3.25)

file(READ "${SOURCE}" page)
file(READ "${STYLE}" style)

# replace_once(<text> <with>): the text must be in the page exactly once.
function(replace_once text with)
    string(FIND "${page}" "${text}" first)
    string(FIND "${page}" "${text}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${SOURCE}: \"${text}\" is not there exactly once")
    endif()
    string(REPLACE "${text}" "${with}" page "${page}")
    set(page "${page}" PARENT_SCOPE)
endfunction()

if(NOT page MATCHES "<html[^>]* lang=\"ca\"")
    message(FATAL_ERROR "${SOURCE}: the document's <html> has no lang=\"ca\"")
endif()
string(REGEX REPLACE "<meta http-equiv=\"Content-Type\"[^>]*>\n?" "" page "${page}")
replace_once("<head>\n" "<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<meta name=\"color-scheme\" content=\"light dark\">
<link rel=\"icon\" href=\"favicon.png\" type=\"image/png\">
")
replace_once("</head>" "<style>
${style}</style>
</head>")
replace_once("<body>\n" "<body>
<nav class=\"joc\"><a href=\"./\">Tornar al joc</a></nav>
")

file(WRITE "${OUTPUT}" "${page}")
