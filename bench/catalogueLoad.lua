-- The yardstick for the level catalogue: Lua loading the same level-spec files, each compiled
-- once, with the list of files given up front.
--   lua catalogueLoad.lua CONTENT LIST           loads them once and prints a line per spec
--   lua catalogueLoad.lua CONTENT LIST REPS      loads them REPS times and prints the median
--                                                CPU time of one load in ms (the remote
--                                                configuration they read is loaded first, untimed)
local dir, list, reps = arg[1], arg[2], tonumber(arg[3])
local files = {}
for line in io.lines(list) do files[#files + 1] = line end

local function run(path)
  return assert(loadfile(dir .. "/" .. path, "t"))()
end

local function loadAll()
  local catalogue = {}
  for _, path in ipairs(files) do
    local spec = run(path)
    assert(type(spec) == "table", path .. " returns no table")
    catalogue[#catalogue + 1] = { path = path, spec = spec }
  end
  return catalogue
end

run("remoteConfig.tbl")
if not reps then
  for _, entry in ipairs(loadAll()) do
    local scenes = entry.spec.scenes or {}
    print(entry.path, #scenes, entry.spec.gameplayScene)
  end
  return
end

local times = {}
for r = 1, reps do
  local t0 = os.clock()
  loadAll()
  times[r] = (os.clock() - t0) * 1000
end
table.sort(times)
print(string.format("%.3f", times[math.floor((reps + 1) / 2)]))
