import { CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from 'recharts';
import { Card } from '@/components/ui/Card';
import { chartPoints } from '../figures';
import { useMonitorStore } from '../monitor-store';
import { TEXTS } from '../texts';

const LINE = '#1565C0';
const GRID = '#E5E7EB';
const TICK = { fontSize: 12, fill: '#6B7280' };

export function ScoreTrendChart() {
  const quizHistory = useMonitorStore((s) => s.quizHistory);
  const points = chartPoints(quizHistory);
  return (
    <Card className="shadow-card">
      <h2 className="mb-4 text-lg font-semibold text-text-primary">{TEXTS.trendTitle}</h2>
      <div className="h-64 w-full" data-testid="score-trend">
        <ResponsiveContainer width="100%" height="100%">
          <LineChart data={points} margin={{ top: 5, right: 20, bottom: 5, left: 0 }}>
            <CartesianGrid strokeDasharray="3 3" stroke={GRID} />
            <XAxis dataKey="date" tick={TICK} axisLine={{ stroke: GRID }} tickLine={false} />
            <YAxis
              domain={[0, 100]}
              tick={TICK}
              axisLine={{ stroke: GRID }}
              tickLine={false}
              tickFormatter={(n: number) => `${n}%`}
            />
            <Tooltip
              formatter={(value) => [`${value}%`, TEXTS.score]}
              contentStyle={{ backgroundColor: '#fff', border: `1px solid ${GRID}`, borderRadius: 8, fontSize: 13 }}
            />
            <Line
              type="monotone"
              dataKey="score"
              name={TEXTS.score}
              stroke={LINE}
              strokeWidth={2.5}
              dot={{ r: 4, fill: LINE, stroke: LINE }}
              activeDot={{ r: 6, fill: LINE }}
            />
          </LineChart>
        </ResponsiveContainer>
      </div>
    </Card>
  );
}
