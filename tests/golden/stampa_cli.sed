s#/tmp/tmp\.[A-Za-z0-9]+#CARTELLA#
