# Writes a C++ source that registers each file as a resource of the web
# program: cmake -DOUTPUT=file.cpp -DRESOURCES="NAME=file;..." -P EmbedResources.cmake
set(code "// Generated from the program's resources.\n#include \"WebResources.h\"\n\nnamespace {\n\n")
set(index 0)
foreach(resource ${RESOURCES})
    string(FIND "${resource}" "=" equals)
    string(SUBSTRING "${resource}" 0 ${equals} name)
    math(EXPR start "${equals} + 1")
    string(SUBSTRING "${resource}" ${start} -1 file)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND code "const char kBytes${index}[] = {${bytes}};\n"
        "const vcl::web::ResourceRegistration kResource${index}(\"${name}\", {kBytes${index}, ${size}});\n\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND code "}  // namespace\n")
file(WRITE "${OUTPUT}" "${code}")
